// An object description read from arbitrary bytes and run through the state machine: entering,
// iterating (past the end, and back by "jump_to_state"), an explicit index, the reward texts
// handed to a profile, the swap-delay ranges and the collection-item scan. The transition movie
// and video names are cleared first, so that no file the input names is opened.
#include "FileLoaderDispatch.h"

#include "scenes/CWorldObject.h"

#include "profiles/CProfileManager.h"

#include "data/THidingObjectDesc.h"
#include "data/XmlDocuments.h"

#include <string>

namespace
{
class FuzzObject : public CWorldObject
{
public:
    bool Init(THidingObjectDesc* description) override
    {
        desc = description;
        return CWorldObject::Init(description);
    }
    void Render() override {}
    bool HitTest(float, float) override { return false; }
    void OnRemove() override {}
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static const bool entered = (EnterOwnFuzzFolder("object_states"), true);
    (void)entered;
    CProfile& profile = g_ProfileManager.m_Profiles[L"fuzz"];
    profile.m_Name = L"fuzz";
    profile.m_SaveLocation = TSaveLocation();
    g_ProfileManager.m_CurrentName = L"fuzz";

    const std::string text(reinterpret_cast<const char*>(data), size);
    THidingObjectDesc desc;
    if (!LoadRecordText(text.c_str(), nullptr, &desc))
        return 0;
    for (TStateHidingObjDesc& state : desc.states) {
        state.translate_movie.clear();
        state.translate_avi.clear();
    }
    (void)StatesGiveCollectionItems(&desc, 0);
    (void)StatesGiveCollectionItems(&desc, 1);
    FuzzObject object;
    if (!object.Init(&desc))
        return 0;
    object.EnterCurrentState();
    for (int i = 0; i < 8; ++i) {
        object.PickAutoSwapDelay();
        object.firstSpriteShown = !object.firstSpriteShown;
        object.IterateState(-1);
    }
    object.IterateState(1);
    object.PlayLoopSounds();
    return 0;
}
