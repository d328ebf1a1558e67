#include "stations/frying_pan/PanStrategyCommon.h"

#include "foundation/app/ApplicationManager.h"

namespace julienne {

void ChangePanTimeScale(const TimeScaleDesc& desc) {
    if (ApplicationManager* manager = ApplicationManager::InstanceIfExist()) {
        manager->ChangeTimeScale(desc.resultTimeScale, desc.duration, desc.curve, 0, true);
    }
}

}  // namespace julienne
