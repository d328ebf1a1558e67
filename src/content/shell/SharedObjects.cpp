#include "content/shell/Shell.h"
#include "content/ui/Ui.h"
#include "engine/canvas/Image.h"
#include "engine/scene/Template.h"
#include "foundation/tween/Timeline.h"
#include "ui/counters/UICollectEffect.h"
#include "ui/counters/UISharedObjects.h"
#include "ui/counters/UIValueCounter.h"
#include "ui/screens/ScreenManager.h"

namespace julienne::content {
namespace {

constexpr Vector2 kCounterSize{330, 120};

/// A pill at the top of the screen with the currency's icon on its left end and the number beside it.
UIValueCounter& BuildCounter(Node& parent, std::string name, const std::string& icon, float x) {
    const auto pill = ui::Picture(parent, "ui/counter", kCounterSize).Named(std::move(name)).At(Align::kTop, x, -110);
    const auto badge = ui::Icon(pill, icon, 130).At(Align::kLeft, 20, 0);
    const auto number = ui::Title(pill, "0", 64, 190).At(30, 0);
    auto& counter = pill.Add<UIValueCounter>();
    counter.valueImage = badge;
    counter.valueLabel = number;
    counter.changeValueCurve = Curve::EaseOut();
    counter.showAnimation = &Timeline(pill).On(pill).Scale(0.3f, 0.6f, 1, Ease::OutBack).Fade(0.2f, 0, 1).Get();
    counter.hideAnimation = &Timeline(pill).On(pill).Scale(0.2f, 1, 0.6f, Ease::InBack).Fade(0.2f, 1, 0).Get();
    // The badge swells as the last coin lands.
    counter.collectAnimation = &Timeline(badge.GetNode())
                                    .On(badge)
                                    .Scale(0.12f, 1, 1.3f, Ease::OutQuad)
                                    .Then()
                                    .Scale(0.2f, 1.3f, 1, Ease::OutBack)
                                    .Get();
    return counter;
}

void BuildCollectIcon(Node& root, const std::string& art) {
    root.Add<RectTransform>().SetSizeDelta({96, 96});
    root.Add<Image>([&](Image& image) {
        image.SetSprite(ui::Art(art));
        image.preserveAspect = true;
    });
}

UICollectEffect& BuildCollectEffect(Node& parent, std::string name, UIValueCounter& counter, const char* icon) {
    Node& node = ui::Layer(parent, std::move(name));
    return node.Add<UICollectEffect>([&](UICollectEffect& effect) {
        effect.counter = &counter;
        effect.objectsTemplate = Template::Named(icon);
        // World units: the design area is 10.8 wide.
        effect.velocity = {5, 8};
        effect.velocityDamping = {3, 5};
        effect.collectDuration = {0.9f, 1.3f};
        effect.collectVelocityCurve = Curve::Smooth({{0, 0}, {0.25f, 0.03f}, {0.5f, 0.25f}, {0.65f, 1}});
        effect.collectDelay = {0.05f, 0.2f};
        effect.createNewGemDelay = {0.02f, 0.05f};
        effect.collectFeedback.audioInfos = {{AudioCategoryType::UI, "coin", 0, 0.6f, false, {0.9f, 1.2f}}};
        effect.collectFeedback.hapticInfos = {{HapticType::Light, 0}};
    });
}

}  // namespace

void BuildSharedObjects(Node& canvas, Node& screens) {
    // The catalogue belongs to the engine, so a restarted engine needs the icons again.
    if (!Template::Named(kCoinIcon)) {
        Template::Register(kCoinIcon, [](Node& root) { BuildCollectIcon(root, "icons/coin"); });
    }
    if (!Template::Named(kGemIcon))
        Template::Register(kGemIcon, [](Node& root) { BuildCollectIcon(root, "icons/gem"); });

    auto& manager = *screens.Get<ScreenManager>();
    Node& shared = ui::Layer(canvas, "SharedObjects");
    auto& objects = shared.Add<UISharedObjects>();
    objects.coinsCounter = &BuildCounter(shared, "Coins", "icons/coin", -290);
    objects.gemsCounter = &BuildCounter(shared, "Gems", "icons/gem", 290);
    manager.uiSharedObjects = &objects;

    // The effects sit above the counters, and are never switched off.
    Node& effects = ui::Layer(canvas, "CollectEffects");
    manager.coinsCollectEffect = &BuildCollectEffect(effects, "CoinsEffect", *objects.coinsCounter, kCoinIcon);
    manager.gemsCollectEffect = &BuildCollectEffect(effects, "GemsEffect", *objects.gemsCounter, kGemIcon);

    // One cover for both fades: the first brings it in, the second takes it away.
    const auto cover = ui::Picture(canvas, {}, {}).Named("Fade").Stretch().Tinted(Palette::kCream);
    cover.Group().SetAlpha(0);
    manager.fadeIn = &Timeline(cover).On(cover).Fade(0.25f, 0, 1, Ease::InOutSine).Last();
    manager.fadeOut = &Timeline(cover).On(cover).Fade(0.3f, 1, 0, Ease::InOutSine).Last();
    manager.screenTransitionFeedback.audioInfos = {{AudioCategoryType::UI, "whoosh", 0, 0.5f, false, {0.9f, 1.1f}}};
}

}  // namespace julienne::content
