// The notification queue: the small notices over any screen (achievements earned, pets and
// resources obtained, general "universal" notices). Each notice is a clone of a template popup
// of the current screen; the queue makes the clone, places it (stacked, or sliding in by its
// "delta_second"), caps how many show at once, keeps the rest in posting order, closes the
// shown ones up when one goes and deletes the clones once they have closed. Slot 0 holds
// achievements, universal notices and pets, slot 1 resources; pets and resources show only
// while no slot shows anything. One global object, Start at start-up and Update every frame.
// Game thread only.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

class CBaseGui;
class CGuiManager;
class CInterface;
class CNoticePopup;
struct TAchievementEntry;

class CNotificationQueue
{
public:
    // What an Add operation did with a notice: shown now, to wait for room, or dropped (with
    // a log line: it cannot be shown at all).
    enum class Result
    {
        kShown,
        kWait,
        kDropped,
    };
    enum class Kind
    {
        kAchievement,
        kUniversal,
        kPet,
    };
    struct Slot
    {
        int nextIndex = 0; // numbers the clones; never restarts
        std::vector<CNoticePopup*> shown; // in the order shown
        bool rearrange = false; // the shown popups close up
        int cap = 2;
    };
    struct QueueEntry
    {
        Kind kind = Kind::kUniversal;
        std::string name; // the achievement, the notice's item or the pet
        int number = 0;   // a universal notice's button number
    };
    struct ResourceEntry
    {
        std::string name;
        int count = 0;
    };

    CNotificationQueue();
    // Frees the containers; popups still shown belong to their screen and only forget the queue.
    ~CNotificationQueue();
    CNotificationQueue(const CNotificationQueue&) = delete;
    CNotificationQueue& operator=(const CNotificationQueue&) = delete;

    // The caps ("achiev_max_visible_on_screen" for slot 0 unless 0; 1 for slot 1) and the
    // subscription to the scene-created game event. Once; a second call only sets the caps.
    void Start();
    // Unsubscribes (tests and shut-down).
    void Stop();
    // Deletes closed popups, closes up the shown ones, shows queued notices that have room.
    void Update(float dt);

    // An achievement of the achievement table by name (nothing for a name the table lacks);
    // shown now or queued, then the achievement rules hear of it. Returns the popup shown, or
    // null.
    CNoticePopup* PostAchievement(const std::string& name);
    CNoticePopup* PostAchievement(const TAchievementEntry* record);
    void PostPet(const std::string& name);
    // A number outside 1 to 9 is logged and shown as 0 (no button).
    void PostUniversal(const std::string& name, int number);
    // Nothing when the current screen has no "ResourceObtainDialog". Else shown, or the shown
    // resource notices slide out and this one waits for a screen without notices.
    void PostResource(const std::string& name, int count);

    // Every shown popup slides out (or closes); both queues emptied.
    void HideAll();
    // Every shown popup closes, both queues are emptied and every closed popup is deleted now.
    void CloseAll();
    // Slide out then close, or close at once. Null and popups of another queue are ignored.
    void Hide(CNoticePopup* popup);
    // Closes the popup at once and hands it over for deletion by the next Update.
    void CloseNow(CNoticePopup* popup);
    // From the popups' destructor: the queue forgets the popup.
    void OnPopupDestroyed(CNoticePopup* popup);
    // True when the cursor is over a shown popup.
    bool IsMouseOverPopup();

    // Show one notice now (see Result). Pets and resources need a screen without notices.
    Result AddAchievementPopup(const TAchievementEntry* record, CNoticePopup** shown = nullptr);
    Result AddUniversalPopup(const std::string& name, int number);
    Result AddPetPopup(const std::string& name);
    Result AddResourcePopup(const std::string& name, int count);

    // Entering the main menu keeps only the queued achievements restricted to a scene type.
    void OnSceneCreated(int sceneType);
    // Number of popups shown in all slots.
    int ShownCount() const;

    std::map<int, Slot> m_Slots;
    std::vector<ResourceEntry> m_ResourceQueue;
    std::vector<QueueEntry> m_MainQueue;
    std::vector<CNoticePopup*> m_Closing; // in the order they closed
    float m_RearrangeSpeed = 800.0f;
    CGuiManager* m_Gui = nullptr; // the manager whose current screen holds the templates
    // The current scene type; null reads as 0.
    int (*m_SceneType)() = nullptr;

private:
    // Clones the named template of the current screen into slot `slotKey`, places and fills
    // it (`fill`), opens it and records it; kWait without the template; kDropped (the clone
    // deleted) when it did not open.
    Result ShowClone(int slotKey, const char* templateName, bool stacked,
                     const std::function<void(CNoticePopup*)>& fill, CNoticePopup** shown);
    CInterface* ScreenOf(int index) const;
    void DeletePopup(CNoticePopup* popup);
    void DeleteClosed();
    void CloseUp(Slot& slot);
    bool IsShown(const CNoticePopup* popup) const;
    bool m_Subscribed = false;
};

extern CNotificationQueue g_NotificationQueue;
