#include "kit/AdvertisementCard.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/canvas/Button.h"
#include "engine/canvas/Canvas.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/pointer/EventSystem.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/reactive/Timer.h"
#include "engine/render/Camera.h"
#include "engine/scene/Node.h"

namespace julienne {

namespace {

/// Far from the game's own interface, so that neither camera sees the other's canvas.
constexpr Vector3 kPlace{0, 24, -3000};
constexpr float kCameraDistance = 40;
constexpr float kPixelsPerUnit = 100;
constexpr Vector2 kDesignSize{1080, 1920};
/// Above every camera and canvas of the game.
constexpr int kOrder = 1000;

Ref<AdvertisementCard> showing;

RectTransform& Box(Node& parent, std::string name, Vector2 size, Vector2 position) {
    return parent.AddChild(std::move(name)).Add<RectTransform>().SetSizeDelta(size).SetAnchoredPosition(position);
}

Text& Caption(Node& parent, std::string name, std::string text, float size, Vector2 position, Color color) {
    Node& node = Box(parent, std::move(name), {960, size * 1.4f}, position).GetNode();
    Text& caption = node.Add<Text>();
    caption.SetText(std::move(text));
    caption.format.size = size;
    caption.SetColor(color);
    return caption;
}

/// As on a phone, where the game is paused while an advertisement covers it: game time and sound stand still and
/// a finger held on the game is let go. The card itself runs on the wall clock.
void HoldGame(bool held) {
    Time::SetHeld(held);
    if (AudioSystem* sound = AudioSystem::IfExists()) sound->SetHeld(held);
    if (held) Input::CancelTouches();
}

}  // namespace

void AdvertisementCard::Show(Kind kind, std::function<void(bool)> onClose) {
    Node& root = Node::CreateDormant("AdvertisementCard");
    root.MakePersistent();
    root.SetLocalPosition(kPlace);
    root.SetLayer(Layers::kUI);
    Camera& camera = root.AddChild("Camera", {0, 0, -kCameraDistance}).Add<Camera>([](Camera& lens) {
        lens.orthographic = true;
        lens.farClip = 2 * kCameraDistance;
        lens.cullingMask = Layers::Bit(Layers::kUI);
        lens.order = kOrder;
        lens.clearsBackground = false;
    });
    Node& surface = Box(root, "Canvas", kDesignSize, {}).GetNode();
    surface.SetLocalScale(1 / kPixelsPerUnit);
    surface.Add<Canvas>([&](Canvas& canvas) {
        canvas.camera = &camera;
        canvas.designSize = kDesignSize;
        canvas.sortingOrder = kOrder;
    });

    // The shade takes every touch, so nothing behind the card can be pressed.
    Node& shade = surface.AddChild("Shade");
    shade.Add<RectTransform>().SetAnchors({0, 0}, {1, 1}).SetSizeDelta({});
    Image& shadeImage = shade.Add<Image>();
    shadeImage.SetColor(Color::Hex(0x2B1E3F).WithAlpha(0.96f));
    shadeImage.raycastTarget = true;

    const bool isRewarded = kind == Kind::Rewarded;
    Caption(surface, "Title", isRewarded ? "Rewarded video" : "Advertisement", 84, {0, 260}, Color::White());
    Caption(surface, "Note", isRewarded ? "Watch to the end for your reward" : "The game goes on in a moment", 48,
            {0, 140}, Color::White().WithAlpha(0.8f));
    Text& countdown = Caption(surface, "Countdown", "3", 220, {0, -120}, Color::Hex(0xFFC531));

    Node& close = Box(surface, "CloseAdvertisement", {150, 150}, {400, 820}).GetNode();
    Image& closeImage = close.Add<Image>();
    closeImage.SetSprite(Sprite::Load("ui/round_grey"));
    closeImage.raycastTarget = true;
    Image& cross = Box(close, "Cross", {70, 70}, {}).GetNode().Add<Image>();
    cross.SetSprite(Sprite::Load("icons/close", 2));
    Button& closeButton = close.Add<Button>();
    // An interstitial can only be closed at the end.
    close.SetActive(isRewarded);

    AdvertisementCard& card = root.Add<AdvertisementCard>([&](AdvertisementCard& self) {
        self._kind = kind;
        self._onClose = std::move(onClose);
        self._countdown = &countdown;
        self._closeButton = &close;
    });
    closeButton.onClick.Add(card, [&card] { card.Close(card._elapsed >= kSeconds); });
    // Its own, so that the card can be closed even while the game has switched its input off.
    root.AddChild("EventSystem").Add<EventSystem>();
    showing = &card;
    HoldGame(true);
    root.Wake();
}

bool AdvertisementCard::IsShowing() { return showing.Get() != nullptr; }

void AdvertisementCard::OnUpdate() {
    if (_isClosed) return;
    // Advertisements run on the wall clock, whatever the game's time scale.
    _elapsed += Time::UnscaledDelta();
    const int left = std::max(0, static_cast<int>(std::ceil(kSeconds - _elapsed)));
    if (_countdown) _countdown->SetText(left > 0 ? std::to_string(left) : (_kind == Kind::Rewarded ? "Done!" : "0"));
    if (_elapsed < kSeconds) return;
    if (_kind == Kind::Rewarded) {
        constexpr float kShowDoneSeconds = 0.6f;
        if (_elapsed >= kSeconds + kShowDoneSeconds) Close(true);
    } else if (_closeButton) {
        _closeButton->SetActive(true);
    }
}

void AdvertisementCard::Close(bool earned) {
    if (std::exchange(_isClosed, true)) return;
    HoldGame(false);
    GetNode().Destroy();
    // Reported on a later frame, as the real network does, and after the card is gone.
    std::function<void(bool)> onClose = std::move(_onClose);
    _onClose = {};
    Timer::NextFrame(kUnowned, [onClose, earned] { Call(onClose, earned); });
}

void AdvertisementCard::OnDestroy() {
    // Gone without a close (the run is ending): the game is not left standing still.
    if (!_isClosed) HoldGame(false);
    if (showing.Get() == this) showing = nullptr;
}

}  // namespace julienne
