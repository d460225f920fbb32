#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/CallbackList.h"
#include "food/KivFoodGameObjectBase.h"

namespace Kiv::Food {

class KivFoodGameBowlMixBase;

// A bowl that shows what went into it. Its possible contents are the KivFoodGameBowlMixBase objects
// below it, each under its id; ShowMix(id) starts that content appearing. Once every content has been
// started, each content that finishes appearing raises OnMixDone. A content counts once: showing it
// again while it still appears starts it afresh without counting it twice.
class KivFoodGameBowl : public KivFoodGameObjectBase {
    PLATFORM_COMPONENT(KivFoodGameBowl, KivFoodGameObjectBase)

    CallbackList<> OnMixDone;

    void InitGameObject(KivFoodGameController& gc) override;
    void UpdateGameObject(float dt) override;

    // False when no content has the id or that content has already appeared.
    bool ShowMix(const std::string& id, float duration);
    bool IsDone() const;

    const std::map<std::string, KivFoodGameBowlMixBase*>& Contents() const { return _contents; }
    const std::vector<KivFoodGameBowlMixBase*>& DoneContents() const { return _doneContents; }

private:
    void CheckDone();

    std::map<std::string, KivFoodGameBowlMixBase*> _contents;
    std::vector<KivFoodGameBowlMixBase*> _doneContents;
    // Every content below the bowl, in hierarchy order, also one whose id a later one took over.
    std::vector<KivFoodGameBowlMixBase*> _all;
};

}  // namespace Kiv::Food
