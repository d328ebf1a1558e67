#include "stations/frying_pan/FryingPanLevelStage.h"

#include "cutting/CuttablesController.h"

#include "cutting/Cuttable.h"
#include "economy/items/ShopItems.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "foundation/audio/AudioManagerPro.h"
#include "foundation/audio/AudioObject.h"
#include "foundation/profile/StatisticsManager.h"
#include "input/PlayerController.h"
#include "level/Level.h"
#include "level/bars/IngameProgressBars.h"
#include "level/hands/HandPlace.h"
#include "level/rating/LevelStageRating.h"
#include "stations/frying_pan/FryingPanRecipeStage.h"
#include "stations/frying_pan/Pan.h"
#include "stations/frying_pan/PanController.h"
#include "stations/frying_pan/PanControllerStrategy1.h"
#include "stations/frying_pan/PanControllerStrategy3.h"
#include "stations/frying_pan/PanControllerStrategy4.h"
#include "stations/frying_pan/PanControllerStrategy5.h"
#include "stations/frying_pan/PanControllerStrategy5ProgressBar.h"
#include "stations/frying_pan/PanControllerStrategy5Timer.h"
#include "stations/grill/Grill.h"

namespace julienne {

namespace {

template <class T>
const T* RandomOf(const std::vector<T>& list) {
    if (list.empty()) return nullptr;
    const int count = static_cast<int>(list.size());
    return &list[static_cast<std::size_t>(std::clamp(Random::Range(0, count), 0, count - 1))];
}

}  // namespace

const IRecipeStage* FryingPanLevelStage::RecipeStage() const { return _recipeStage.get(); }

void FryingPanLevelStage::OnCreate() {
    LevelStage::OnCreate();
    if (panController) {
        if (!panTransform) panTransform = &GetNode().AddChild("pan start");
        panTransform->SetPosition(panController->GetNode().Position());
        panTransform->SetRotation(panController->GetNode().Rotation());
    }
    if (ingameProgressBar) ingameProgressBar->Hide(true, true);
    if (ingameMultiProgressBar) ingameMultiProgressBar->Hide(true, true);
    if (panControllerStrategy5ProgressBar) panControllerStrategy5ProgressBar->Show(true);
    SetRating(std::make_shared<LevelStageRating>(LevelStageType::FryingPanStage));
}

void FryingPanLevelStage::Initialize(Level& level, std::shared_ptr<IRecipe> recipe,
                                     std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev, ILevelStage* next) {
    LevelStage::Initialize(level, std::move(recipe), recipeStage, prev, next);
    _recipeStage = std::dynamic_pointer_cast<FryingPanRecipeStage>(recipeStage);
    if (!_recipeStage) {
        // A recipe naming another class still gets a frying game, the gesture one with no events.
        Log::Error("The frying pan got a recipe stage of another class; it plays the plain game");
        _recipeStage = std::make_shared<FryingPanRecipeStage>();
    }
    if (!_recipeStage->UseNewQTE() || !panController) return;

    _timer = std::make_shared<PanControllerStrategy5Timer>();
    PanControllerStrategyInfo& info = _recipeStage->PanControllerStrategyInfo();
    auto& counter = StatisticsManager::Instance()->CurrentFryingPanQteIndex();
    const int number = counter.Value();
    info.SeedFor(number);
    std::optional<PanControllerStrategy5TimerDesc> desc;
    if (info.TryGetDesc(number, desc) && desc) {
        counter.Set(number + 1);
        _timer->Initialize(*desc);
    } else {
        // Without a descriptor the game would never end; the default timings keep it playable.
        _timer->Initialize(PanControllerStrategy5TimerDesc{});
    }
    auto* strategy = panController->GetNode().Get<PanControllerStrategy5>();
    if (!strategy) strategy = &panController->GetNode().Add<PanControllerStrategy5>();
    strategy->Initialize(_timer);
    if (panControllerStrategy5ProgressBar) panControllerStrategy5ProgressBar->SetTimer(_timer);
    strategy->SetProgressBar(panControllerStrategy5ProgressBar);
    panController->SetPanControllerStrategy(strategy);
    using CompleteState = PanControllerStrategy5Timer::CompleteState;
    _listeners.Add(_timer->CurrentCompleteState().OnChange(this, [this](const CompleteState& state) {
        Level* level = CachedLevel();
        if (!level) return;
        switch (state) {
            case CompleteState::CorrectComplete: Penalize(_recipeStage->NonPerfectQtePenalty()); break;
            case CompleteState::IncorrectComplete:
                Penalize(_recipeStage->MisconductPenalty());
                if (Rating()) Rating()->NegativeRatingTypes.push_back(LevelStageNegativeRatingType::FryingQte);
                if (Pan* pan = panController->CurrentPan(); pan && pan->Grill()) pan->Grill()->PlayOverfried();
                break;
            case CompleteState::PerfectComplete:
                level->SetCoinsReward(level->CoinsReward() + _recipeStage->PerfectQteReward());
                break;
            default: break;
        }
    }));
}

void FryingPanLevelStage::Customize(const Customization& items) {
    // The equipped knife's hand replaces the template's own.
    if (const KnifeShopItem* knife = FindKnife(items); knife && handPlace)
        handPlace->ReplaceHand(knife->HandTemplate());
}

void FryingPanLevelStage::Penalize(float penalty) {
    if (Level* level = CachedLevel()) level->SetLevelResult(level->LevelResult() - penalty);
}

void FryingPanLevelStage::ChooseStrategy() {
    Node& node = panController->GetNode();
    if (_recipeStage->UseQuickTimeEventsPairs()) {
        auto* strategy = node.Get<PanControllerStrategy3>();
        if (!strategy) strategy = &node.Add<PanControllerStrategy3>();
        const auto* preset = _recipeStage->quickTimeEventsPairs
                                 ? RandomOf(_recipeStage->quickTimeEventsPairs->QuickTimeEventsPairsPresets())
                                 : nullptr;
        strategy->SetQuickTimeEvents(
            panController->QuickTimeEvents(),
            preset ? preset->quickTimeEventsPairsPresets : std::vector<QuickTimeEventsPairDesc>{},
            panController->GetNode());
        strategy->SetProgressBar(ingameProgressBar);
        panController->SetPanControllerStrategy(strategy);
    } else if (_recipeStage->UseMultiReleaseInTimeEventPairs()) {
        auto* strategy = node.Get<PanControllerStrategy4>();
        if (!strategy) strategy = &node.Add<PanControllerStrategy4>();
        strategy->SetMultiReleaseInTimeEvent(_recipeStage->multiReleaseInTimeEvents.get());
        strategy->SetProgressBar(ingameMultiProgressBar);
        panController->SetPanControllerStrategy(strategy);
        _listeners.Add(strategy->OnActionEvent().Add(this, [this](PanControllerStrategy4::QTEResult result, bool) {
            if (result == PanControllerStrategy4::QTEResult::Fail ||
                result == PanControllerStrategy4::QTEResult::MissOut) {
                Penalize(_recipeStage->MisconductPenalty());
            }
        }));
    } else if (_recipeStage->UseNewQTE() && _timer) {
        // Made current at initialisation.
    } else {
        auto* strategy = node.Get<PanControllerStrategy1>();
        if (!strategy) strategy = &node.Add<PanControllerStrategy1>();
        const QuickTimeEventsPreset* preset =
            _recipeStage->quickTimeEvents ? RandomOf(_recipeStage->quickTimeEvents->QuickTimeEventsPresets()) : nullptr;
        strategy->SetQuickTimeEvents(panController->QuickTimeEvents(),
                                     preset ? preset->quickTimeEventDescs : std::vector<QuickTimeEventDesc>{},
                                     panController->GetNode());
        panController->SetPanControllerStrategy(strategy);
        _totalDelay = 0;
        for (const QuickTimeEventInfo& info : strategy->FryingPanQuickTimeEventDescs()) {
            _totalDelay += std::max(info.delay, 0.0f);
        }
        _listeners.Add(strategy->OnQuickTimeEventInfoEventStarted().Add(this, [this](const QuickTimeEventInfo& info) {
            RestartRoutine(_progress, ProgressRoutine(std::max(info.delay, 0.0f)));
        }));
    }
}

Routine FryingPanLevelStage::ProgressRoutine(float delay) {
    const float from = StageProgress().Value();
    // With every wait zero the progress has nothing to share out; each event then takes its step at once.
    const float to = _totalDelay > 0 ? from + delay / _totalDelay : from;
    float elapsed = 0;
    while (elapsed < delay) {
        SetStageProgress(Lerp(from, to, elapsed / delay));
        co_await NextFrame{};
        elapsed += Time::Delta();
    }
    SetStageProgress(to);
}

void FryingPanLevelStage::StartStateInternal(ILevelStage* prevStage, Callback onFinish) {
    SetStageProgress(0);
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();
    if (!panController || !panController->CurrentPan()) {
        Log::Error("The frying-pan stage has no pan");
        onFinish();
        return;
    }
    ChooseStrategy();
    Event<>& completed = panController->OnQuickTimeEventsCompleted();
    completed.RemoveAll();
    _completion = completed.Add(this, [this] { OnCompleted(); });
    Pan& pan = *panController->CurrentPan();
    pan.SetObjectsDrag();
    auto inPlace = [this, onFinish] {
        Pan* pan = panController->CurrentPan();
        if (PlayerController* player = CachedPlayerController()) {
            player->AddListeners(std::vector<IInteractable*>{panController.Get()});
            player->AddListeners(std::vector<IJoystickInteractable*>{pan});
        }
        pan->GatherStrays();
        pan->SetState(PanState::Grill);
        panController->StartInteract();
        Sizzle(true);
        onFinish();
    };
    // Playable once the camera has come to rest over the pan: a pan that followed the finger through a view still
    // flying in would run off with it.
    auto settled = [this, inPlace] { WhenViewSettles(inPlace); };
    if (finalPanTransform) {
        pan.TranslateTo(*finalPanTransform, TransformType::Default, translateSettingsToFinalPanTransform, settled);
    } else {
        settled();
    }
    TranslateCamera(prevStage == nullptr, {});
}

void FryingPanLevelStage::OnCompleted() {
    if (_completed) return;
    _completed = true;
    _completion.Dispose();
    Sizzle(false);
    // Tied to the stage, and only while it is still the level's current one.
    _finishDelay = Timer::After(this, std::max(_recipeStage->FinishDelay(), 0.0f), [this] {
        Level* level = CachedLevel();
        if (level && level->CurrentLevelStage().Value() == this) level->StartNextStage();
    });
}

FryingPanLevelStage::FryingPanLevelStage() = default;
FryingPanLevelStage::~FryingPanLevelStage() = default;

void FryingPanLevelStage::Sizzle(bool on) {
    if (!on || _timer) {
        if (_sizzle) _sizzle->Dispose();
        _sizzle.reset();
        return;
    }
    AudioManagerPro* manager = AudioManagerPro::InstanceIfExist();
    if (_sizzle || !manager || !manager->TryCreateAudio(AudioCategoryType::Effects, "sizzle", _sizzle) || !_sizzle)
        return;
    if (AudioSource* source = _sizzle->AudioSource()) {
        // As loud as the heat game's sizzle at its usual heat; its pitch is not drawn, so that runs repeat as before.
        source->SetVolume(0.6f);
        source->SetLoop(true);
        source->Play();
    }
}

void FryingPanLevelStage::FinishStateInternal(ILevelStage* nextStage, Callback onFinish) {
    Sizzle(false);
    if (!panController) {
        onFinish();
        return;
    }
    if (auto* strategy = panController->GetNode().Get<PanControllerStrategy4>()) strategy->OnActionEvent().RemoveAll();
    panController->StopInteract();
    _progress.Dispose();
    if (ingameProgressBar) ingameProgressBar->Hide(false, false);
    if (ingameMultiProgressBar) ingameMultiProgressBar->Hide(false, false);
    if (PlayerController* player = CachedPlayerController()) player->RemoveAllListeners();

    ILevelStage* next = nextStage ? nextStage : NextStage();
    if (!next || !next->TablewareContainer() || !panController->CurrentPan()) {
        // Nothing to pour into: the level must go on all the same.
        onFinish();
        return;
    }
    Pan* pan = panController->CurrentPan();
    const Ref<Pan> panRef = pan;
    // The food rides in the pan on its way, held still: walls moved this fast would fling it out. It falls free
    // again once the pan is over the receiver.
    // Food that landed in the pan after it was handed over is not among its cooked objects, but rides all the same.
    std::vector<Ref<Rigidbody>> riding;
    const Vector3 middle = pan->GetNode().Position();
    Node* carrier = pan->ObjectParentTransform() ? pan->ObjectParentTransform() : &pan->GetNode();
    for (const Ref<Cuttable>& cuttable : CuttablesController::Cuttables()) {
        Rigidbody* body = cuttable ? cuttable->CachedRigidbody() : nullptr;
        if (!body || body->IsKinematic()) continue;
        // Where the piece lies: a cut piece keeps the whole food's pivot, which may be well off it.
        const Vector3 offset = cuttable->Center() - middle;
        // Tossed pieces still in the air above it count, and one caught against its outside, under the rim.
        if (Vector2{offset.x, offset.z}.Magnitude() > pan->panRadius + 2 || offset.y < -3 || offset.y > 25) continue;
        body->SetKinematic(true);
        cuttable->GetNode().SetParent(carrier, true);
        riding.emplace_back(body);
    }
    auto release = [riding] {
        for (const Ref<Rigidbody>& body : riding) {
            if (!body) continue;
            // It keeps no speed from the ride.
            body->SetKinematic(false);
            body->SetVelocity({});
            body->SetAngularVelocity({});
            body->WakeUp();
        }
    };
    auto removePan = [panRef] {
        if (!panRef) return;
        panRef->TranslateTo(panRef->GetNode().Position() + panRef->RemoveOffset(), TransformType::Unload,
                            panRef->RemoveTranslateSettings(), {});
    };
    StageHandOver handOver{.carrier = panRef,
                           .curved = useBezier,
                           .curveFrom = panTransform,
                           .curveVia = additionalTranslateTransform,
                           .settings = translateSettings,
                           // A receiver may keep a pose of its own for a pan, which turns itself over once there.
                           .ownPose = kPanUnloadPoseName,
                           .arrived = release};
    if (useBezier) {
        handOver.poured = [removePan](const Callback& finish) {
            finish();
            removePan();
        };
    } else {
        // After a straight flight the pan lingers over the receiver; what is still in it then leaves with it.
        handOver.poured = [this, panRef, removePan](const Callback& finish) {
            _finishDelay = Timer::After(this, std::max(finishStageDelay, 0.0f), [panRef, finish, removePan] {
                finish();
                if (panRef) {
                    for (const Ref<Rigidbody>& body : panRef->CookedObjects()) {
                        if (body) body->SetKinematic(true);
                    }
                }
                removePan();
            });
        };
    }
    HandOverToNext(next, std::move(handOver), std::move(onFinish));
}

}  // namespace julienne
