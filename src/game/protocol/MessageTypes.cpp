/*
 * Ties the names that travel in messages to the C++ types to be built for them. Resources,
 * progression and mail bring their own lists; the game's items and mission logic are listed here.
 */
#include "game/protocol/MessageTypes.h"

#include "framework/services/mail/MailMessages.h"
#include "framework/services/progression/ProgressionMessages.h"
#include "game/protocol/gamedata/Catalogues.h"

namespace Scrimlands {

void RegisterMessageTypes(engine::TypeRegistry& types) {
    RegisterResourceTypes(types);
    RegisterProgressionTypes(types);
    RegisterMailTypes(types);

    types.Register<GachaItemResponseData>("GachaItemResponseData");
    types.Register<TrackPieceItemResponseData>("TrackPieceItemResponseData");
    // The wire name differs from the class name, so the string must stay when the class is
    // renamed.
    types.Register<BasicItemResponseData>("BasicResourceItemResponseData");
    types.Register<EnergyItemResponseData>("EnergyItemResponseData");
    types.Register<CosmeticItemResponseData>("CosmeticItemResponseData");
    types.Register<TrickCardItemResponseData>("TrickCardItemResponseData");
    types.Register<TrackTokenItemResponseData>("TrackTokenItemResponseData");
    types.Register<ProgressionUnlockItemResponseData>("ProgressionUnlockItemResponseData");
    types.Register<MentorTokenItemResponseData>("MentorTokenItemResponseData");
    // These two kinds add no fields to their base; only the registered name tells them apart.
    types.Register<ExecuteMissionLogicResponseData>("ExecuteMissionLogicResponseData");
    types.Register<CompleteJamMissionLogicResponseData>("CompleteJamMissionLogicResponseData");
}

}  // namespace Scrimlands
