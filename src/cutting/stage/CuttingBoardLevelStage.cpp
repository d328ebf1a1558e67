#include "cutting/stage/CuttingBoardLevelStage.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "camera/CameraController.h"
#include "cutting/Cuttable.h"
#include "cutting/CuttablesController.h"
#include "cutting/board/CuttingBoard.h"
#include "cutting/board/ObjectsSpawner.h"
#include "cutting/knife/Knife.h"
#include "economy/items/ShopItems.h"
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/reactive/Timer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/settings/GameSettings.h"
#include "foundation/util/UniqueIDCreater.h"
#include "input/PlayerController.h"
#include "input/movers/IMover.h"
#include "input/movers/Mover.h"
#include "input/movers/MoverPosition.h"
#include "level/Level.h"
#include "level/LevelServices.h"
#include "level/hands/HandPlace.h"
#include "level/rating/LevelStageRating.h"

namespace julienne {

namespace {

using State = CuttingBoardLevelStage::CuttingBoardLevelStageState;

/// Seconds between looks at whether the board has been emptied.
constexpr float kOffBoardCheckSeconds = 0.5f;
/// The board's top, in its own units, and how far past it a piece counts as off it.
constexpr float kBoardHalfWidth = 8;
constexpr float kBoardHalfDepth = 5;
constexpr float kOffBoardMargin = 2.5f;
/// How far past the board's edge the middle of a piece still counts as on the board for the sweep.
constexpr float kOnRimMargin = 0.3f;
/// How high above the board's top the middle of a piece lying on it can be, in the board's units. A piece higher
/// up over the tipped board's footprint lies on the receiver's rim beside it, out of the scraper's reach.
constexpr float kOnTopReach = 1.6f;
/// How far below the board's top the middle of a piece lying on it can be, in the board's units: it sinks a little
/// into the wood under a heap.
constexpr float kUnderTopMargin = 0.3f;
/// The board's thickness, in its own units: a piece whose middle lies no deeper in it is pushed back up onto its top.
constexpr float kBoardThickness = 0.9f;
/// How far in from the board's edge a piece sunk below the top hangs on the edge, in the board's units.
constexpr float kEdgeBand = 0.5f;
/// How far in from the board's edge a piece at rest is held by what stands beside the board, in the board's units.
constexpr float kRestingEdgeBand = 0.3f;
/// Below this speed a piece lies still, units a second.
constexpr float kRestingSpeed = 0.3f;

void Block(const Object& sender) {
    if (const auto& disable = LevelServices::Current().inputDisable) disable(sender);
}

void Unblock(const Object& sender) {
    if (const auto& enable = LevelServices::Current().inputEnable) enable(sender);
}

/// Where a body's food lies: the middle of its mesh. A piece keeps the whole food's origin, which may lie far beside
/// it; a body that is no food lies at its origin.
Vector3 PlaceOf(const Rigidbody& body) {
    const auto* cuttable = body.GetNode().Get<Cuttable>();
    return cuttable ? cuttable->Center() : body.GetNode().Position();
}

}  // namespace

void CuttingBoardLevelStage::OnCreate() {
    LevelStage::OnCreate();
    _currentStageState.Set(State::None);
    if (cuttingBoard) {
        if (!cuttingBoardTransformOnCut) cuttingBoardTransformOnCut = &GetNode().AddChild("board on cut");
        cuttingBoardTransformOnCut->SetPosition(cuttingBoard->GetNode().Position());
        cuttingBoardTransformOnCut->SetRotation(cuttingBoard->GetNode().Rotation());
    }
    SetRating(std::make_shared<LevelStageRating>(LevelStageType::CuttingBoardStage));
    if (cuttingBoard && !cuttingBoard->CurrentKnife() && defaultKnifeTemplate) {
        if (auto* knife = Instantiate<Knife>(defaultKnifeTemplate)) {
            if (HandPlace* place = knife->HandPlace(); place && defaultHandTemplate)
                place->CreateHand(defaultHandTemplate);
            for (IMover* mover : knife->GetNode().GetAll<IMover>()) {
                const_cast<RestrictiveArea&>(mover->RestrictiveArea())
                    .SetAreaTransform(cuttingBoard->CenterTransform());
            }
            cuttingBoard->SetKnife(knife);
            // Out of sight until cutting starts.
            knife->GetNode().SetActive(false);
        }
    }
    GetNode().GetOrAdd<CuttingBoardScreenLink>();
}

void CuttingBoardLevelStage::OnDestroy() {
    onCuttingComplete.RemoveAll();
    _strokeListener.Dispose();
    _timers.Clear();
}

void CuttingBoardLevelStage::Initialize(Level& level, std::shared_ptr<IRecipe> recipe,
                                        std::shared_ptr<IRecipeStage> recipeStage, ILevelStage* prev,
                                        ILevelStage* next) {
    LevelStage::Initialize(level, std::move(recipe), recipeStage, prev, next);
    _cachedCuttingBoardRecipeStage = std::dynamic_pointer_cast<CuttingBoardRecipeStage>(recipeStage);
    _cuttingProgressInfos.clear();
    if (!_cachedCuttingBoardRecipeStage) {
        Log::Error("The cutting board got a recipe stage of another class");
        return;
    }
    _cuttingProgressInfos = _cachedCuttingBoardRecipeStage->CuttingProgressInfos();
    std::stable_sort(_cuttingProgressInfos.begin(), _cuttingProgressInfos.end(),
                     [](const auto& a, const auto& b) { return a.needCutCountFactor < b.needCutCountFactor; });
}

void CuttingBoardLevelStage::Customize(const Customization& items) {
    const KnifeShopItem* item = FindKnife(items);
    if (!item || !cuttingBoard) return;
    auto* knife = Instantiate<Knife>(item->ItemTemplate());
    if (!knife) {
        Log::Error("The equipped knife's template holds no knife");
        return;
    }
    if (HandPlace* place = knife->HandPlace()) place->CreateHand(item->HandTemplate());
    for (IMover* mover : knife->GetNode().GetAll<IMover>()) {
        const_cast<RestrictiveArea&>(mover->RestrictiveArea()).SetAreaTransform(cuttingBoard->CenterTransform());
    }
    // The board's authored knife gives way to the equipped one.
    if (Knife* old = cuttingBoard->CurrentKnife(); old && old != knife) old->GetNode().Destroy();
    cuttingBoard->SetKnife(knife);
}

Knife* CuttingBoardLevelStage::CurrentKnife() const { return cuttingBoard ? cuttingBoard->CurrentKnife() : nullptr; }

void CuttingBoardLevelStage::StartStateInternal(ILevelStage* prevStage, Callback onFinish) {
    TranslateCamera(prevStage == nullptr, {});
    _currentStageState.Set(State::SpawnObjects);
    if (!cuttingBoard) {
        Log::Error("The cutting stage has no board");
        onFinish();
        return;
    }
    cuttingBoard->PutCookedObjectsInsideTrigger({});
    auto startCut = [this, onFinish] {
        _timers.Add(Timer::AfterFixedSteps(this, 2, [this, onFinish] { StartCutState(onFinish); }));
    };
    const auto& recipe = _cachedCuttingBoardRecipeStage;
    if (!recipe || !recipe->SpawnObjects() || !objectsSpawner) {
        startCut();
        return;
    }
    Block(*this);
    std::vector<ObjectsSpawner::IngredientInfo> infos;
    for (const auto& info : recipe->IngredientsInfos()) {
        if (info) infos.push_back({info->ingredientType, info->count});
    }
    Level* level = CachedLevel();
    objectsSpawner->SpawnAll(infos, recipe->MaxIngredientsCount(), level ? &level->GetNode() : nullptr,
                             [this, startCut](const CuttableList& spawned) {
                                 cuttingBoard->RemoveCookedObjects();
                                 std::vector<Rigidbody*> bodies;
                                 for (const auto& cuttable : spawned) {
                                     if (cuttable && cuttable->CachedRigidbody())
                                         bodies.push_back(cuttable->CachedRigidbody());
                                 }
                                 cuttingBoard->PutCookedObjectsInside(bodies);
                                 startCut();
                                 Unblock(*this);
                             });
}

void CuttingBoardLevelStage::StartCutState(Callback onFinish) {
    SetStageProgress(0);
    _cutObjectsCounter = 0;
    cuttingBoard->TriggerSetActive(false);
    cuttingBoard->SetCutStateObjectsDrag();
    cuttingBoard->ShowKnife();

    // Every whole food gets its own id, which its pieces inherit; the stroke count is kept per id.
    int maxCuts = 0;
    Level* level = CachedLevel();
    for (const auto& body : cuttingBoard->CookedObjects()) {
        if (!body) continue;
        auto* cuttable = body->GetNode().Get<Cuttable>();
        if (!cuttable) continue;
        cuttable->SetIngredientID(UniqueIDCreater::GetNewID());
        if (level) cuttable->GetNode().SetParent(&level->GetNode(), true);
        maxCuts += cuttable->MaxCuts();
    }

    _currentStageState.Set(State::Cut);
    if (PlayerController* controller = CachedPlayerController()) controller->RemoveAllListeners();
    Knife* knife = CurrentKnife();
    if (knife) knife->OnCutObjectEvent().RemoveAll();

    const float largest = _cuttingProgressInfos.empty() ? 0 : _cuttingProgressInfos.back().needCutCountFactor;
    if (_cuttingProgressInfos.empty()) Log::Error("The cutting recipe has no progress steps");
    _needCutCount = static_cast<float>(maxCuts) * largest;
    _minRequiredCuttingProgress = largest > 0 ? _cuttingProgressInfos.front().needCutCountFactor / largest : 1.0f;

    if (knife) {
        _strokeListener =
            knife->OnCutObjectEvent().Add(this, [this](const CuttableList& pieces) { OnCutObjects(pieces); });
    }

    Block(*this);
    // The camera flies on from the fridge to the board's view and then to its preset for a while after the knife is
    // in place; the knife takes the finger, and the stage is playable, once the view stands still.
    auto arrive = [this, onFinish] {
        WhenViewSettles([this, onFinish] {
            Unblock(*this);
            Knife* current = CurrentKnife();
            if (current && _currentStageState.Value() == State::Cut) {
                current->SetKnifeBehaviorType(Knife::KnifeBehaviorType::Cut);
                if (PlayerController* controller = CachedPlayerController()) {
                    controller->AddListeners(std::vector<IInteractable*>{current});
                    std::vector<IJoystickInteractable*> movers;
                    if (auto* mover = current->GetNode().Get<Mover>()) movers.push_back(mover);
                    controller->AddListeners(movers);
                }
            }
            onFinish();
        });
    };
    _timers.Add(Timer::After(this, knifeMoveDelay, [this, arrive] {
        Knife* current = CurrentKnife();
        if (current && finishKnifeTransform) {
            current->MoveKnifeToCutSpace(*finishKnifeTransform, arrive);
        } else {
            arrive();
        }
    }));

    TranslateCamera(PrevStage() == nullptr, [this] {
        Level* current = CachedLevel();
        if (auto* camera = current ? dynamic_cast<CameraController*>(current->CameraController()) : nullptr)
            camera->SetPreset(LevelStageType::CuttingBoardStage, false);
    });
}

void CuttingBoardLevelStage::OnCutObjects(const CuttableList& pieces) {
    if (_currentStageState.Value() != State::Cut) return;
    _compareList.clear();
    for (const auto& piece : pieces) {
        if (!piece) continue;
        const int id = piece->IngredientID();
        if (std::find(_compareList.begin(), _compareList.end(), id) != _compareList.end()) continue;
        _compareList.push_back(id);
        UniqueIngredientInfo& info = _uniqueIngredientsInfoMap[id];
        info.cutCoeff *= piece->ProgressCutGrowCoefficient();
        _cutObjectsCounter += info.cutCoeff;
    }
    // A board with nothing to cut has no budget; its progress stays at 0.
    const float progress = _needCutCount > 0 ? std::clamp(_cutObjectsCounter / _needCutCount, 0.0f, 1.0f) : 0.0f;
    SetStageProgress(progress);
    if (progress >= 1 && GameSettings::Instance().finishCuttingOnMaxProgress) {
        FinishCutState();
    } else if (_needCutCount > 0 && progress >= _minRequiredCuttingProgress) {
        _isMinCuttingProgressReached.Set(true);
    }
}

void CuttingBoardLevelStage::FinishCutState() {
    // Only once, and only from Cut: a stroke in flight after a skip must not pay out or clear again.
    if (_currentStageState.Value() != State::Cut) return;
    _strokeListener.Dispose();
    if (Knife* knife = CurrentKnife()) knife->OnCutObjectEvent().RemoveAll();
    onCuttingComplete.Raise();
    onCuttingComplete.RemoveAll();
    StartClearStage();
    GiveReward();
}

void CuttingBoardLevelStage::GiveReward() {
    Level* level = CachedLevel();
    if (!level || _cuttingProgressInfos.empty()) return;
    const float largest = _cuttingProgressInfos.back().needCutCountFactor;
    if (largest <= 0) return;
    const float progress = StageProgress().Value();
    int chosen = -1;
    for (int i = 0; i < static_cast<int>(_cuttingProgressInfos.size()); ++i) {
        if (progress >= _cuttingProgressInfos[static_cast<std::size_t>(i)].needCutCountFactor / largest) chosen = i;
    }
    if (chosen < 0) return;
    const auto& info = _cuttingProgressInfos[static_cast<std::size_t>(chosen)];
    level->SetCoinsReward(level->CoinsReward() + info.coinsReward);
    level->SetLevelResult(level->LevelResult() - info.penalty);
    if (chosen == 0 && Rating()) Rating()->NegativeRatingTypes.push_back(LevelStageNegativeRatingType::Cutting);
}

void CuttingBoardLevelStage::StartClearStage() {
    if (_currentStageState.Value() != State::Cut) return;
    // No stroke counts once cutting has ended, whether by reward or by a skip.
    _strokeListener.Dispose();
    onCuttingComplete.RemoveAll();
    if (PlayerController* controller = CachedPlayerController()) controller->RemoveAllListeners();
    Knife* knife = CurrentKnife();
    if (knife) {
        knife->OnCutObjectEvent().RemoveAll();
        knife->MoveUp();
        knife->SetKnifeBehaviorType(Knife::KnifeBehaviorType::None);
    }
    _currentStageState.Set(State::CleanBoard);

    ILevelStage* next = NextStage();
    if (!next) return;
    _timers.Add(Timer::After(this, interstitialDelay,
                             [] { LevelServices::Current().ShowInterstitial("ad_interstitial_stage_complete"); }));
    ITablewareContainer* container = next->TablewareContainer();
    if (!container || !container->UnloadContainerTransform() || !cuttingBoard) return;

    // A receiver may keep a pose of its own for a board, which tips only part of the way and is swept empty.
    Node& target = UnloadSpot(*container, kBoardUnloadPoseName);
    if (Node* unload = cuttingBoard->UnloadTransform(); unload && cuttingBoard->UnloadCameraTransform()) {
        const Node& camera = *cuttingBoard->UnloadCameraTransform();
        const Quaternion inverse = unload->LocalRotation().Inverse();
        const Vector3 position = target.Position() + inverse * (camera.LocalPosition() - unload->LocalPosition());
        TranslateCamera(position, inverse * camera.LocalRotation(), cameraTranslateSettings.get(), false, {});
    }

    cuttingBoard->RemoveCookedObjects();
    cuttingBoard->TriggerSetActive(false);
    for (const auto& cuttable : CuttablesController::Cuttables()) {
        if (cuttable && cuttable->IsPart() && cuttable->CachedRigidbody()) cuttable->CachedRigidbody()->WakeUp();
    }
    cuttingBoard->PutCookedObjectsInsideTrigger({});
    if (knife && cleanBoardKnifeTransform) knife->MoveKnifeToCleanTransform(*cleanBoardKnifeTransform, {});
    Block(*this);

    // The next stage is looked up again on arrival: a handle, not a pointer kept across the move.
    // The food on the board's top rides on it held still, as the board's moving top would throw it off; it is let go
    // over the receiver. What lies beside the board, or has sunk through it, stays where it is: let go over the
    // receiver it would start inside the receiver's walls.
    std::vector<Ref<Rigidbody>> riding;
    for (const Ref<Cuttable>& cuttable : CuttablesController::Cuttables()) {
        Rigidbody* body = cuttable ? cuttable->CachedRigidbody() : nullptr;
        if (!body || body->IsKinematic() || !IsOnTop(cuttable->Center())) continue;
        body->SetKinematic(true);
        cuttable->GetNode().SetParent(&cuttingBoard->GetNode(), true);
        riding.emplace_back(body);
    }
    auto arrived = [this, curved = useBezier, riding] {
        Level* level = CachedLevel();
        for (const Ref<Rigidbody>& body : riding) {
            if (!body) continue;
            // Off the board again, which leaves without them.
            if (level) body->GetNode().SetParent(&level->GetNode(), true);
            // It keeps no speed from the ride.
            body->SetKinematic(false);
            body->SetVelocity({});
            body->SetAngularVelocity({});
            body->WakeUp();
        }
        Unblock(*this);
        ILevelStage* receiver = NextStage();
        if (ITablewareContainer* into = receiver ? receiver->TablewareContainer() : nullptr)
            PourIntoNext(*into, curved);
    };
    FlyTo(*cuttingBoard, target,
          {.curved = useBezier && cuttingBoardTransformOnCut && additionalTranslateTransform,
           .curveFrom = cuttingBoardTransformOnCut,
           .curveVia = additionalTranslateTransform,
           .settings = translateSettings},
          arrived);
}

void CuttingBoardLevelStage::PourIntoNext(ITablewareContainer& /*next*/, bool curved) {
    cuttingBoard->SetUnlaodStateObjectsDrag();
    _cleanFinished = false;
    cuttingBoard->RemoveCookedObjects();
    cuttingBoard->PutCookedObjectsInsideTrigger([this, curved] {
        // Looked up again after the gathering: the receiver is reached through the stage's checked handle.
        ILevelStage* next = NextStage();
        ITablewareContainer* receiver = next ? next->TablewareContainer() : nullptr;
        if (receiver) {
            receiver->PutObjectsFromTablewareContainer(*cuttingBoard, [this] {
                _cleanFinished = true;
                AdvanceIfCurrent();
            });
        }
        if (curved) {
            _timers.Add(Timer::After(this, stopCleanDelay, [this] {
                if (!_cleanFinished) AdvanceIfCurrent();
            }));
        }
        // A piece that slid off while the board tipped, before the receiver watched, never reports leaving; the
        // hand-over would wait for it for ever. Once every piece is off the board for a moment, the level goes on.
        auto offFor = std::make_shared<int>(0);
        // An empty board has nothing to wait for but the player.
        if (cuttingBoard->CookedObjects().empty()) return;
        _timers.Add(Timer::Every(this, kOffBoardCheckSeconds, [this, offFor] {
            if (_cleanFinished || _currentStageState.Value() != State::CleanBoard) return;
            *offFor = AllPiecesOffBoard() ? *offFor + 1 : 0;
            if (*offFor >= 2) {
                _cleanFinished = true;
                AdvanceIfCurrent();
            }
        }));
    });
}

bool CuttingBoardLevelStage::IsOnBoard(Vector3 position, float margin) const {
    if (!cuttingBoard) return false;
    const Vector3 local = cuttingBoard->GetNode().InverseTransformPoint(position);
    return local.y >= -kOffBoardMargin && std::abs(local.x) <= kBoardHalfWidth + margin &&
           std::abs(local.z) <= kBoardHalfDepth + margin;
}

bool CuttingBoardLevelStage::IsOnTop(Vector3 position) const {
    return IsOnBoard(position, kOnRimMargin) &&
           cuttingBoard->GetNode().InverseTransformPoint(position).y >= -kBoardThickness;
}

bool CuttingBoardLevelStage::AllPiecesOffBoard() const {
    if (!cuttingBoard) return true;
    // A piece caught on the rim, its middle past the edge, is off: the scraper cannot reach it there.
    // Without a scraper (automatic cleaning) a piece that has come to rest on the tipped board, pinched against the
    // receiver's rim, will not leave by itself: only pieces still sliding are waited for.
    const bool scraped = GameSettings::Instance().cuttingBoardCleanType == CuttingBoardCleanType::Default;
    for (const Ref<Rigidbody>& body : cuttingBoard->CookedObjects()) {
        if (!body) continue;
        const Vector3 place = PlaceOf(*body);
        if (!IsOnBoard(place, kOnRimMargin)) continue;
        // Nor is one whose middle lies below the board's top: it hangs under the near edge, caught on the rim below.
        const float height = cuttingBoard->GetNode().InverseTransformPoint(place).y;
        if (height < -kUnderTopMargin || height > kOnTopReach) continue;
        // Nor one sunk below the top right at the edge: it hangs on the edge, wedged against what stands beside it,
        // and the scraper passes over it.
        if (height < 0 && !IsOnBoard(place, -kEdgeBand)) continue;
        // Nor one at rest with its middle past the edge: the board no longer bears it, what lies beside it does.
        const bool resting = body->IsSleeping() || body->Velocity().Magnitude() < kRestingSpeed;
        if (!IsOnBoard(place, 0) && resting) continue;
        // Nor one at rest right by the edge of the tipped board: only what stands beside the board holds it there.
        if (resting && !IsOnBoard(place, -kRestingEdgeBand)) continue;
        if (!scraped && resting) continue;
        return false;
    }
    return true;
}

void CuttingBoardLevelStage::AdvanceIfCurrent() {
    Level* level = CachedLevel();
    if (level && level->CurrentLevelStage().Value() == this) level->StartNextStage();
}

void CuttingBoardLevelStage::FinishStateInternal(ILevelStage* nextStage, Callback onFinish) {
    if (PlayerController* controller = CachedPlayerController()) controller->RemoveAllListeners();
    _timers.Add(Timer::After(this, finishStageDelay, onFinish));
    if (!cuttingBoard) return;
    // A piece that slid off before the receiver watched is still listed as the board's, though the receiver holds it:
    // it stays loose there, free to settle and to be taken on with the rest.
    ILevelStage* next = nextStage ? nextStage : NextStage();
    ITablewareContainer* receiver = next ? next->TablewareContainer() : nullptr;
    for (const auto& body : cuttingBoard->CookedObjects()) {
        if (!body ||
            (receiver && std::ranges::find(receiver->CookedObjects(), body) != receiver->CookedObjects().end()))
            continue;
        body->SetKinematic(true);
    }
    cuttingBoard->TranslateTo(cuttingBoard->GetNode().Position() + cuttingBoard->RemoveOffset(), TransformType::Default,
                              cuttingBoard->RemoveTranslateSettings(), {});
}

CuttingBoardLevelStage* CuttingBoardScreenLink::CuttingStage() const { return Get<CuttingBoardLevelStage>(); }

int CuttingBoardScreenLink::CuttingBoardPhase() const {
    CuttingBoardLevelStage* stage = CuttingStage();
    return stage ? static_cast<int>(stage->CurrentStageState().Value()) : kNotACuttingBoard;
}

void CuttingBoardScreenLink::StartClearStage() {
    if (CuttingBoardLevelStage* stage = CuttingStage()) stage->StartClearStage();
}

}  // namespace julienne
