/*
 * Checks what each tween kind writes to its target, mostly by jumping to a begin state, an end
 * state or a time instead of playing frames. Tweens are added to the fixture's root, or to a popup
 * node, and configured by the callback passed to Add; the target is usually a separate node,
 * component, renderer or material. Fields left unset fall back to defaults the expectations lean
 * on, such as a start of zero and a duration of 1 s, so SetTime(0.5f) means halfway. An
 * overshooting curve separates the kinds that clamp to their ends from those that run past them.
 */
#include <cmath>

#include "engine/canvas/Image.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Copy.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/MTweenCanvasGroup.h"
#include "foundation/tween/MTweenMaterialColor.h"
#include "foundation/tween/MTweenPosition.h"
#include "foundation/tween/MTweenRotation.h"
#include "foundation/tween/MTweenScale.h"
#include "foundation/tween/MTweenShader.h"
#include "foundation/tween/MTweenUIColor.h"
#include "foundation/tween/MTweenUIPosition.h"
#include "foundation/tween/MTweenUIRectTransform.h"
#include "foundation/tween/MTweenUIRotation.h"
#include "foundation/tween/MTweenUIScale.h"
#include "foundation/tween/TweenTest.h"

namespace julienne {
namespace {

using TweenKindsTest = TweenTest;

/// A curve that ends at 1.2: 20 % past the end value.
Curve Overshoot() { return Curve::Linear(0, 0, 1, 1.2f); }

TEST_F(TweenKindsTest, AGroupFadesInByDefaultAndStopsAtItsEndsUnderAnOvershootingCurve) {
    CanvasGroup& group = root.Add<CanvasGroup>();
    MTweenCanvasGroup& fade = root.Add<MTweenCanvasGroup>([&](MTweenCanvasGroup& tween) { tween.target = &group; });
    fade.SetBeginState();
    EXPECT_EQ(group.Alpha(), 0);
    fade.SetEndState();
    EXPECT_EQ(group.Alpha(), 1);

    Node& mover = root.AddChild("mover");
    MTweenPosition& move = root.Add<MTweenPosition>([&](MTweenPosition& tween) {
        tween.target = &mover;
        tween.endPosition = {10, 0, 0};
    });
    for (MTween* tween : {static_cast<MTween*>(&fade), static_cast<MTween*>(&move)}) {
        tween->easingMethod = EasingMethod::Curve;
        tween->currentCurve = Overshoot();
        tween->SetBeginState();
    }
    // An end below 1 shows which limit applies: unclamped, the curve would give 0.8 * 1.2 = 0.96,
    // which a clamp to the 0..1 range would let through. The position is not clamped and runs on
    // to 10 * 1.2 = 12.
    fade.endAlpha = 0.8f;
    fade.SetEndState();
    move.SetEndState();
    EXPECT_FLOAT_EQ(group.Alpha(), 0.8f);
    EXPECT_EQ(mover.LocalPosition(), Vector3(12, 0, 0));
}

TEST_F(TweenKindsTest, PositionsFollowTheParentOnlyInTheirOwnSpace) {
    Node& parent = root.AddChild("parent");
    Node& world = parent.AddChild("world");
    Node& local = parent.AddChild("local");
    const Vector3 end{1, 2, 3};
    auto& inWorld = root.Add<MTweenPosition>([&](MTweenPosition& tween) {
        tween.target = &world;
        tween.space = Space::World;
        tween.endPosition = end;
    });
    auto& inSelf = root.Add<MTweenPosition>([&](MTweenPosition& tween) {
        tween.target = &local;
        tween.endPosition = end;
    });
    // Both tweens begin and play together with the same duration, so waiting for inWorld below is
    // enough for inSelf too.
    for (MTweenPosition* tween : {&inWorld, &inSelf}) tween->SetBeginState();
    for (MTweenPosition* tween : {&inWorld, &inSelf}) tween->PlayForward();
    while (inWorld.CurrentState() != MTweenState::EndState) {
        // The parent moves before the frame, so the tween's write comes last. Moving it afterwards
        // would carry the world-space node 5 units away from its end.
        parent.SetLocalPosition(parent.LocalPosition() + Vector3(5, 0, 0));
        Frame();
    }
    EXPECT_EQ(world.Position(), end);
    EXPECT_EQ(local.LocalPosition(), end);
    EXPECT_EQ(local.Position(), parent.Position() + end);
}

TEST_F(TweenKindsTest, RotationsShowTheirExactEndsInBothWaysAndDifferBetween) {
    Node& canvas = root.AddChild("canvas");
    canvas.Add<RectTransform>();
    const Vector3 start{10, 20, 30};
    const Vector3 end{80, 200, -40};
    // A fresh node and element for each type keep the result of one round from passing for the
    // result of the next.
    for (const auto type : {MTweenRotation::RotationType::Euler, MTweenRotation::RotationType::Default}) {
        Node& spun = root.AddChild("spun");
        auto& rotation = root.Add<MTweenRotation>([&](MTweenRotation& tween) {
            tween.target = &spun;
            tween.rotationType = type;
            tween.startRotation = start;
            tween.endRotation = end;
        });
        Node& element = canvas.AddChild("element");
        RectTransform& rect = element.Add<RectTransform>();
        auto& uiRotation = root.Add<MTweenUIRotation>([&](MTweenUIRotation& tween) {
            tween.target = &rect;
            tween.rotationType = type;
            tween.startRotation = start;
            tween.endRotation = end;
        });
        rotation.SetBeginState();
        uiRotation.SetBeginState();
        // The ends must equal the plain Euler conversion whichever type blends between them, and
        // the same must hold for the scene and the canvas tween.
        EXPECT_EQ(spun.LocalRotation(), Quaternion::Euler(start));
        EXPECT_EQ(element.LocalRotation(), Quaternion::Euler(start));
        rotation.SetEndState();
        uiRotation.SetEndState();
        EXPECT_EQ(spun.LocalRotation(), Quaternion::Euler(end));
        EXPECT_EQ(element.LocalRotation(), Quaternion::Euler(end));
    }
    // Since both types agree at the ends, the midpoint is where they can be told apart.
    const Quaternion euler = TweenRotation::Between(TweenRotation::Type::Euler, start, end, 0.5f);
    const Quaternion shortest = TweenRotation::Between(TweenRotation::Type::Default, start, end, 0.5f);
    EXPECT_GT(Angle(euler, shortest), 5);
    // Blending angle vectors that have no direction or opposite ones still gives a rotation.
    for (const auto& [from, to] :
         {std::pair{Vector3::Zero(), Vector3(0, 0, 90)}, std::pair{Vector3(0, 0, -10), Vector3(0, 0, 10)},
          std::pair{Vector3(0, 30, 0), Vector3(0, 60, 0)}}) {
        // These pairs are where a blend by direction could divide by zero: a vector of length 0,
        // and angles of 180 and 0 degrees between the vectors, whose sine is 0. A NaN would show
        // in w or x.
        const Quaternion blended = TweenRotation::Between(TweenRotation::Type::Euler, from, to, 0.5f);
        EXPECT_TRUE(std::isfinite(blended.w) && std::isfinite(blended.x)) << from.z << " to " << to.z;
    }
    EXPECT_EQ(TweenRotation::Between(TweenRotation::Type::Euler, {}, {0, 0, 90}, 0.5f), Quaternion::Euler(0, 0, 45));
    // A swing through zero turns by its own 20 degrees only the short way.
    const Quaternion swing = TweenRotation::Between(TweenRotation::Type::Default, {0, 0, -10}, {0, 0, 10}, 0.5f);
    EXPECT_EQ(swing, Quaternion::Identity());
}

TEST_F(TweenKindsTest, TheRectangleTweenMovesInsetsFromTheAnchors) {
    Node& frame = root.AddChild("frame");
    frame.Add<RectTransform>().SetSizeDelta({200, 100});
    Node& panel = frame.AddChild("panel");
    RectTransform& rect = panel.Add<RectTransform>();
    // Anchors on opposite corners stretch the panel over its 200 x 100 parent, so the offsets are
    // insets from the parent's edges. They are set after the anchors because they are measured
    // from them.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetOffsets({0, 0}, {0, 0});
    auto& insets = root.Add<MTweenUIRectTransform>([&](MTweenUIRectTransform& tween) {
        tween.target = &rect;
        // Equal pivots at both ends keep the pivot out of the result.
        tween.startPivot = tween.endPivot = rect.Pivot();
        // Position holds the left and top insets, size the right and bottom ones. Halfway from
        // zero that is left 5, top 10, right 15 and bottom 20, leaving 200 - 5 - 15 = 180 by 100 -
        // 20 - 10 = 70.
        tween.endPosition = {10, 20, 0};
        tween.endSize = {30, 40};
    });
    insets.SetTime(0.5f);
    EXPECT_EQ(rect.OffsetMin(), Vector2(5, 20));     // left 5, bottom 20
    EXPECT_EQ(rect.OffsetMax(), Vector2(-15, -10));  // right 15, top 10
    EXPECT_EQ(rect.Size(), Vector2(180, 70));
}

TEST_F(TweenKindsTest, ShaderTweensWriteEachRenderersOwnBlockAndKeepTheRest) {
    auto& first = root.AddChild("first").Add<MeshRenderer>();
    auto& second = root.AddChild("second").Add<MeshRenderer>();
    // Values set beforehand under other names: a tween that replaced the whole block instead of
    // adding to it would lose them.
    first.properties.SetFloat("_Shininess", 3);
    second.properties.SetColor("_TintColor", Color::Black());
    auto& shade = root.Add<MTweenShaderFloat>([&](MTweenShaderFloat& tween) {
        tween.renderers = {&first, &second};
        tween.propertyName = "_ShadeMin";
        tween.startParam = 0;
        tween.endParam = 2;
    });
    auto& tint = root.Add<MTweenShaderColor>([&](MTweenShaderColor& tween) {
        tween.renderers = {&second};
        tween.propertyName = "_HighliteColor";
        tween.startColor = Color::Black();
        tween.endColor = Color::White();
    });
    // A quarter of the way from 0 to 2 is 0.5, written to both renderers. The tint lists the
    // second one alone, so the first must not gain its property.
    shade.SetTime(0.25f);
    tint.SetTime(0.5f);
    EXPECT_EQ(first.properties.GetFloat("_ShadeMin"), 0.5f);
    EXPECT_EQ(second.properties.GetFloat("_ShadeMin"), 0.5f);
    EXPECT_EQ(first.properties.GetFloat("_Shininess"), 3);
    EXPECT_EQ(second.properties.GetColor("_TintColor"), Color::Black());
    EXPECT_EQ(second.properties.GetColor("_HighliteColor"), Color(0.5f, 0.5f, 0.5f, 1));
    EXPECT_FALSE(first.properties.HasProperty("_HighliteColor"));
    // The renderers have no material, and the tween must neither need nor create one.
    EXPECT_EQ(first.material, nullptr);

    // With no renderers and no property name, setting a state must simply do nothing.
    auto& none = root.Add<MTweenShaderFloat>();
    none.SetEndState();
}

TEST_F(TweenKindsTest, TheMaterialTweenChangesEveryUserOfTheMaterial) {
    const MaterialPtr shared = Material::Create("lit");
    auto& colour = root.Add<MTweenMaterialColor>([&](MTweenMaterialColor& tween) {
        tween.material = shared;
        tween.propertyName = "_Color";
        tween.startColor = Color::White();
        tween.endColor = Color(1, 0, 0, 1);
    });
    // The value goes into the material itself, not into a block of one renderer, so whoever shares
    // this pointer sees the new colour.
    colour.SetEndState();
    EXPECT_EQ(shared->GetColor("_Color"), Color(1, 0, 0, 1));
}

TEST_F(TweenKindsTest, UIElementsTakeColourScaleAndPosition) {
    Node& canvas = root.AddChild("canvas");
    canvas.Add<RectTransform>();
    Node& icon = canvas.AddChild("icon");
    Image& image = icon.Add<Image>();
    // GetOrAdd copes with an element that already has its RectTransform as well as with one that
    // does not.
    RectTransform& rect = icon.GetOrAdd<RectTransform>();
    auto& colour = root.Add<MTweenUIColor>([&](MTweenUIColor& tween) {
        tween.target = &image;
        tween.startColor = Color::Clear();
        tween.endColor = Color::White();
        tween.easingMethod = EasingMethod::Curve;
        tween.currentCurve = Overshoot();
    });
    auto& scale = root.Add<MTweenUIScale>([&](MTweenUIScale& tween) {
        tween.target = &rect;
        tween.endScale = Vector3::One();
        tween.easingMethod = EasingMethod::Curve;
        tween.currentCurve = Overshoot();
    });
    auto& move = root.Add<MTweenUIPosition>([&](MTweenUIPosition& tween) {
        tween.target = &rect;
        tween.startPosition = {0, -100, 0};
        tween.endPosition = {0, 50, 0};
    });
    // The curve gives 1.2 at the end: the colour stops at white, while the scale overshoots to
    // 1.2. The position has no curve and lands on its end.
    for (MTween* tween : std::initializer_list<MTween*>{&colour, &scale, &move}) tween->SetEndState();
    EXPECT_EQ(image.GetColor(), Color::White());
    EXPECT_EQ(icon.LocalScale(), Vector3(1.2f, 1.2f, 1.2f));
    EXPECT_EQ(rect.AnchoredPosition(), Vector2(0, 50));
    colour.SetColor(Color::Black());
    EXPECT_EQ(colour.GetColor(), Color::Black());
}

TEST_F(TweenKindsTest, ACopiedTimelineDrivesTheCopiedNodes) {
    Node& popup = root.AddChild("popup");
    Node& panel = popup.AddChild("panel");
    MTweenAnimation& show = popup.Add<MTweenAnimation>();
    auto& grow = popup.Add<MTweenScale>([&](MTweenScale& tween) {
        tween.target = &panel;
        tween.endScale = Vector3::One();
        tween.AddEvent("half", 0.5f);
    });
    // Adding a tween is followed by UpdateDuration() so that the total takes it in: delay 0.25
    // plus the default 1 s gives 1.25.
    show.Add(grow, 0.25f);
    show.UpdateDuration();

    Node& copy = Copy(popup, &root);
    auto* copiedShow = copy.Get<MTweenAnimation>();
    ASSERT_NE(copiedShow, nullptr);
    EXPECT_EQ(copiedShow->Duration(), 1.25f);
    auto* copiedGrow = copy.Get<MTweenScale>();
    // The copied timeline must point at the tween on the copied node; a reference still leading to
    // the original would move the wrong panel.
    EXPECT_EQ(copiedShow->TweensInfos()[0].tween.Get(), copiedGrow);
    EXPECT_EQ(copiedGrow->TweenEvents().size(), 1u);
    // Events are duplicated, not shared, so listeners added to one timeline's event do not hear
    // the other's.
    EXPECT_NE(copiedGrow->TweenEvents()[0], grow.TweenEvents()[0]);
    copiedShow->SetEndState();
    EXPECT_EQ(copy.Find("panel")->LocalScale(), Vector3::One());
    EXPECT_EQ(panel.LocalScale(), Vector3::One());  // untouched: it was never set
    // The original panel already stood at one, so the check above cannot tell the two apart on its
    // own. Sending the original to its begin state, zero, while the copy stays at one does.
    show.SetBeginState();
    EXPECT_EQ(panel.LocalScale(), Vector3::Zero());
    EXPECT_EQ(copy.Find("panel")->LocalScale(), Vector3::One());
}

TEST_F(TweenKindsTest, AMissingTargetWarnsOnceAndMovesNothing) {
    Node& mover = root.AddChild("mover");
    auto& move = root.Add<MTweenPosition>([&](MTweenPosition& tween) { tween.target = &mover; });
    auto& scale = root.Add<MTweenScale>();
    // Destruction takes effect with the next frame, so the Frame() below leaves this tween with a
    // dead target; the scale tween never had one.
    mover.Destroy();
    Frame();
    move.PlayForward();
    scale.PlayForward();
    // 20 frames are 1.25 s, past the 1 s duration. The move still reaches its end state, and the
    // two warnings are one for each tween, not one for each frame.
    Frame(20);
    EXPECT_EQ(move.CurrentState(), MTweenState::EndState);
    EXPECT_EQ(log.warnings.size(), 2u);
}

}  // namespace
}  // namespace julienne
