// CIterateObjectsDialog: the objects a state advances ("iterated_objects"). It offers the names
// of the object descriptions the world-object registry knows, and adds or removes entries of a
// name and a game number at once; there is no OK. Game thread only.
#pragma once

#include <string>
#include <vector>

struct TActivateObj;

class CIterateObjectsDialog
{
public:
    // `list` is the edited state's list (null: the dialog edits nothing); it must outlive the
    // dialog. `names` are offered in the name box, sorted, each once.
    CIterateObjectsDialog(std::vector<TActivateObj>* list, std::vector<std::string> names);

    const std::vector<std::string>& Names() const { return m_Names; }
    std::vector<TActivateObj>* List() const { return m_List; }

    // Appends an entry (special_iter -1); the number is read like atoi. False, nothing changed,
    // when either text is empty or there is no list.
    bool Add(const std::string& name, const std::string& number);
    // Removes every entry of that name and number; false when none was there.
    bool Remove(const std::string& name, const std::string& number);

    // The names of every object description the registry knows, sorted, each once.
    static std::vector<std::string> KnownDescriptionNames();

private:
    std::vector<TActivateObj>* m_List;
    std::vector<std::string> m_Names;
};
