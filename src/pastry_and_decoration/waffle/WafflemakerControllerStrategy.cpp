/*
 * Holds one timing event and passes it to the progress bar, which has to be set before the preset
 * because the hand-over happens in `SetReleaseInTimeEvent`.
 */
#include "pastry_and_decoration/waffle/WafflemakerControllerStrategy.h"

#include "level/bars/IngameProgressBars.h"
#include "level/qte/ReleaseInTimeEvent.h"

namespace julienne {

void WafflemakerControllerStrategy::OnCreate() {
    _releaseInTimeEvent = std::make_shared<julienne::ReleaseInTimeEvent>();
}

void WafflemakerControllerStrategy::OnDestroy() {
    _update.Dispose();
    onQuickTimeEventsCompleted.RemoveAll();
}

void WafflemakerControllerStrategy::SetProgressBar(IngameRoundProgressBar* progressBar) { _progressBar = progressBar; }

// A null preset leaves the event as it was, yet the bar still receives it.
void WafflemakerControllerStrategy::SetReleaseInTimeEvent(std::shared_ptr<const ReleaseInTimeEventDesc> preset) {
    _preset = std::move(preset);
    if (_preset) _releaseInTimeEvent->Initialize(_preset);
    if (_progressBar) _progressBar->SetReleaseInTimeEvent(_releaseInTimeEvent);
}

}  // namespace julienne
