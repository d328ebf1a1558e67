/*
 * Builds the bubbles and icons shown for customers, and draws the ingredient sprites that go with
 * them. RegisterBubbles first fills the sprite list in ResourceManager, then registers one builder
 * function for each template name. A builder receives an empty root node, adds the component that
 * runs the bubble, lays out its widgets and hands the component pointers to them and to its
 * animations. The order and feedback bubbles share the icon row and the ingredient icon template,
 * and the bubbles share their pop-in and pop-out timelines.
 */
#include "content/customers/BubbleTemplates.h"

#include <fmt/format.h>

#include "content/customers/IngredientIconModel.h"
#include "content/decoration/DecorationTemplates.h"
#include "content/foods/FoodTable.h"
#include "content/ui/Ui.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/layout/LayoutGroup.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/settings/ResourceManager.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "restaurant/bubbles/RecipeCommentEmoji.h"
#include "restaurant/bubbles/RecipeEmoji.h"
#include "restaurant/bubbles/RecipeEmojiIngredient.h"
#include "restaurant/bubbles/RecipeFeedbackEmoji.h"
#include "restaurant/bubbles/RewardCustomerEmoji.h"
#include "restaurant/customers/CustomerReactionIcon.h"

namespace julienne::content {

namespace {

/// World units per design pixel of a bubble over a customer's head.
constexpr float kBubbleScale = 0.05f;
constexpr float kIconSize = 64;
// Used for the text, and mixed into other colours to darken the outlines of the drawn icons.
constexpr Color kInk = Color::Hex(0x4A3428);

std::string Hex(Color color) {
    auto channel = [](float value) { return static_cast<int>(std::clamp(value, 0.0f, 1.0f) * 255 + 0.5f); };
    return fmt::format("#{:02X}{:02X}{:02X}", channel(color.r), channel(color.g), channel(color.b));
}

/// A soft round backdrop in a food's own colour, with a darker rim, for its icon.
SpritePtr FoodBackdrop(Color juice) {
    // Mixing towards white raises the low channels most. Pure red gives #FFB8B8 here and #FF4040
    // for the rim, so the rim stays the stronger of the two.
    const Color light = Lerp(juice, Color::White(), 0.72f);
    const Color rim = Lerp(juice, Color::White(), 0.25f);
    // The raw strings need their svg delimiter because the text itself contains a closing bracket
    // followed by a quote, in url(#g). The text is also a format string, so a literal brace added
    // to it, as in a style rule, would have to be doubled.
    const std::string svg = fmt::format(
        R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)svg"
        R"svg(<defs><radialGradient id="g" cx="0.4" cy="0.35" r="0.7"><stop offset="0" stop-color="#FFFFFF"/>)svg"
        R"svg(<stop offset="1" stop-color="{}"/></radialGradient></defs>)svg"
        R"svg(<circle cx="48" cy="48" r="44" fill="url(#g)" stroke="{}" stroke-width="5"/></svg>)svg",
        Hex(light), Hex(rim));
    return Sprite::From(Texture::FromSvg(svg, 96, 96));
}

/// A sauce or topping has no model to turn over its backdrop, so its icon draws it: a drop of the sauce, or a little
/// heap of the topping's pieces in their colours.
SpritePtr DecorationIcon(const DecorationDesign& design) {
    const Color main = Color::Hex(design.color);
    // White salt or cream would vanish on a backdrop of their own colour: those sit on a cool blue one.
    const bool pale = main.r + main.g + main.b > 2.6f;
    // The three channels add up to 3 at most, so pale means an average above about 0.87. 0xFFF8E0
    // sums to about 2.85 and gets the blue ground, while pure yellow sums to 2 and keeps its own.
    // Only the ground changes; the drop or the pieces are still drawn in their true colours.
    const Color ground = pale ? Color::Hex(0x8FC3E6) : main;
    const Color light = Lerp(ground, Color::White(), 0.72f);
    const Color rim = Lerp(ground, Color::White(), 0.25f);
    // The ground is usually a lighter tint of the same colour, so the darker outline is what sets
    // the shape apart from it.
    const Color edge = Lerp(main, kInk, 0.45f);
    std::string body;
    if (design.IsSauce()) {
        body = fmt::format(
            R"svg(<path d="M48 18 C60 36 68 46 68 58 A20 20 0 0 1 28 58 C28 46 36 36 48 18 Z" fill="{}" stroke="{}")svg"
            R"svg( stroke-width="3"/><ellipse cx="41" cy="56" rx="5" ry="8" fill="#FFFFFF" opacity="0.55"/>)svg",
            Hex(main), Hex(edge));
    } else {
        const std::vector<unsigned> colors = design.PieceColors();
        // Centres in the 96 by 96 view box, where y grows downwards. SVG paints later shapes over
        // earlier ones, so the list runs from the bottom row to the single top piece, which then
        // lies over those below it.
        constexpr int kPieces[][2] = {{34, 58}, {50, 62}, {64, 56}, {42, 44}, {57, 42}, {49, 30}};
        for (size_t i = 0; i < std::size(kPieces); ++i) {
            // Colours repeat when there are fewer than six: two colours alternate over the pieces
            // as 0, 1, 0, 1, 0, 1. The list must hold at least one colour, since a remainder by 0
            // is undefined.
            const Color piece = Color::Hex(colors[i % colors.size()]);
            body += fmt::format(R"svg(<circle cx="{}" cy="{}" r="8" fill="{}" stroke="{}" stroke-width="2.5"/>)svg",
                                kPieces[i][0], kPieces[i][1], Hex(piece), Hex(Lerp(piece, kInk, 0.45f)));
        }
    }
    // The backdrop circle is written before the body, so the drop or the pieces are painted on top
    // of it. The body goes in as an argument and is not parsed for placeholders again.
    const std::string svg =
        fmt::format(R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="96" height="96" viewBox="0 0 96 96">)svg"
                    R"svg(<circle cx="48" cy="48" r="44" fill="{}" stroke="{}" stroke-width="5"/>{}</svg>)svg",
                    Hex(light), Hex(rim), body);
    return Sprite::From(Texture::FromSvg(svg, 96, 96));
}

/// Every food, sauce and topping gets an icon unless one is authored already.
void RegisterIngredientIcons() {
    ResourceManager& resources = ResourceManager::Instance();
    // Searches the live list, so it also sees the entries added further down. Two designs that
    // share an ingredient get one icon, from the first of them, and running the registration again
    // adds no duplicates.
    const auto known = [&](IngredientType type) {
        return std::any_of(resources.ingredientsSprites.begin(), resources.ingredientsSprites.end(),
                           [&](const IngredientSpriteInfo& info) { return info.type == type; });
    };
    // Foods go first, so an ingredient that is listed both as a food and as a decoration keeps the
    // food backdrop.
    for (const Food& food : AllFoods()) {
        if (!known(food.type)) resources.ingredientsSprites.push_back({food.type, FoodBackdrop(food.juice), {}});
    }
    // The clashing pairs of a decorated dish name these in the customer's bubble.
    for (const DecorationDesign& design : DecorationDesigns()) {
        if (design.ingredient == IngredientType::None || known(design.ingredient)) continue;
        resources.ingredientsSprites.push_back({design.ingredient, DecorationIcon(design), {}});
    }
}

/// A bubble's canvas and its body, which pops in from its tail.
Node& BubbleCanvas(Node& root, Vector2 size) {
    // Seen from its -z side, which is where a customer faces.
    return ui::WorldCanvas(root, "Canvas", size, kBubbleScale).GetNode();
}

// The timeline sits on a child of the host, beside the body and not under it, so it is not part of
// what it scales and fades. Callers keep the address of the returned animation, so that child has
// to live as long as the component that points to it.
MTweenAnimation& PopIn(Node& host, Node& body) {
    return Timeline(host.AddChild("ShowAnimation"))
        .On(body)
        .Scale(0.32f, Vector3::Zero(), Vector3::One(), Ease::OutBack)
        .Fade(0.15f, 0, 1)
        .Get();
}

MTweenAnimation& PopOut(Node& host, Node& body) {
    return Timeline(host.AddChild("HideAnimation"))
        .On(body)
        .Scale(0.22f, Vector3::One(), Vector3::Zero(), Ease::InBack)
        .Fade(0.22f, 1, 0)
        .Get();
}

// Stacks the flat picture, a 3D model and three state marks under one body. The body's scale hides
// or shows the whole icon, while each mark has a scale and an animation of its own.
void BuildIngredientIcon(Node& root) {
    ui::Root(root, {kIconSize, kIconSize});
    auto& icon = root.Add<RecipeEmojiIngredient>();
    const auto body = ui::Box(root, "Body", {kIconSize, kIconSize});
    const auto image = ui::Picture(body, "", {kIconSize, kIconSize}).Named("Image");
    icon.ingredientImage = image;
    Node& model = body.GetNode().AddChild("Model", {0, -2, -24});
    auto& renderer = MeshRenderer::AddTo(model, nullptr);
    // Starts with no mesh and switched off; the IngredientIconModel below is given this renderer
    // and the icon to work with.
    renderer.SetEnabled(false);
    // The lambda captures locals by reference, so it is valid only while this builder runs.
    root.Add<IngredientIconModel>([&](IngredientIconModel& follower) {
        follower.icon = &icon;
        follower.model = &renderer;
        follower.size = kIconSize * 0.72f;
    });
    const auto forbidden = ui::Icon(body, "icons/forbidden", 58).At(0, 0).Named("Forbidden");
    const auto ready = ui::Icon(body, "icons/check", 34).At(Align::kBottomRight, -6, 6).Named("Ready");
    const auto loading = ui::Icon(body, "icons/loading", 48).At(0, 0).Named("Loading");
    // In front of the model, which stands out of the canvas towards the viewer.
    for (Node* mark : {&forbidden.GetNode(), &ready.GetNode()}) {
        // Only the depth changes; x and y stay as the layout set them. The viewer is on the -z
        // side, so -64 puts a mark 40 units in front of the model's origin at -24.
        const Vector3 at = mark->LocalPosition();
        mark->SetLocalPosition({at.x, at.y, -64});
    }
    icon.showAnimation = &Timeline(root.AddChild("Show")).On(body).Scale(0.28f, 0, 1, Ease::OutBack).Get();
    icon.forbiddenShowAnimation =
        &Timeline(root.AddChild("Forbidden")).On(forbidden).Scale(0.25f, 0, 1, Ease::OutBack).Get();
    icon.readyAnimation = &Timeline(root.AddChild("Ready")).On(ready).Scale(0.2f, 0, 1, Ease::OutBack).Get();
    // The turn of -360 degrees ends in the orientation it began with, and linear easing keeps its
    // speed constant.
    icon.loadShowAnimation = &Timeline(root.AddChild("LoadShow"))
                                  .On(loading)
                                  .Scale(0.2f, 0, 1, Ease::OutBack)
                                  .Rotate(1, {}, {0, 0, -360}, Ease::Linear)
                                  .Get();
    icon.loadHideAnimation = &Timeline(root.AddChild("LoadHide")).On(loading).Scale(0.18f, 1, 0, Ease::InBack).Get();
    // These parts stay invisible until their show animations grow them from 0. Without this the
    // marks would stand at full size over a fresh icon. A body at 0 hides its children as well,
    // but each mark needs its own 0 for when the body has grown.
    body.GetNode().SetLocalScale(0);
    forbidden.GetNode().SetLocalScale(0);
    ready.GetNode().SetLocalScale(0);
    loading.GetNode().SetLocalScale(0);
}

/// A pill of icons that widens with them.
ui::Widget<Image> IconRow(Node& parent, float width, Ref<Node>& row) {
    // Two nodes matter to the caller: the outer well is returned for placing and for use as the
    // view, and the inner row, which the icons go into, is handed back through `row`.
    const auto well = ui::Picture(parent, "ui/well", {width, 92}).Named("Ingredients");
    const auto icons = ui::Row(well, "Icons", 6);
    icons.Stretch();
    row = &icons.GetNode();
    return well;
}

void BuildOrderBubble(Node& root) {
    auto& bubble = root.Add<RecipeEmoji>();
    // At kBubbleScale the 560 by 340 canvas measures 28 by 17 world units.
    Node& canvas = BubbleCanvas(root, {560, 340});
    // The pivot is at the bottom edge, so the scaling in PopIn and PopOut grows from and shrinks
    // to the tail, not the middle.
    const auto body = ui::Bubble(canvas, {520, 250}, 0.5f).Pivot(Align::kBottom).At(Align::kBottom, 0, 40);
    const auto dish = ui::Picture(body, "dishes/hot_dish", {104, 104}).At(Align::kTopLeft, 78, -70);
    // Keeps dish art that is not square from being stretched to fill the 104 by 104 box.
    dish->preserveAspect = true;
    bubble.recipeResultImages.push_back(dish);
    bubble.recipeName = ui::Label(body, "", 42, 330).At(Align::kTop, 52, -66).Tinted(kInk);
    // Only the first entry names std::pair; the bare braces after it take their type from that
    // one, so whichever entry comes first must spell it out.
    for (auto [type, art] : {std::pair{RecipeResultType::HotDish, "dishes/hot_dish"},
                             {RecipeResultType::Drink, "dishes/drink"},
                             {RecipeResultType::Salad, "dishes/salad"},
                             {RecipeResultType::Pie, "dishes/pie"},
                             {RecipeResultType::Waffle, "dishes/waffle"}}) {
        bubble.recipeResultTypeToSprite[type] = ui::Art(art);
    }
    bubble.ingredientsView = &IconRow(body, 210, bubble.icons.ingredientsRoot).At(Align::kBottom, 0, 70).Transform();
    // Looked up when a bubble is built, so the icon template has to be registered by then;
    // RegisterBubbles does that before it registers the bubbles.
    bubble.icons.iconTemplate = Template::Named(kIngredientIconTemplate);
    bubble.icons.firstIngredientShowDelay = 0.15f;
    bubble.icons.showDelayBetweenIngredients = 0.08f;
    // Three times the delay of the first ingredient, which gives the icons a head start over their
    // forbidden marks.
    bubble.icons.firstForbiddenShowDelay = 0.45f;
    bubble.icons.showDelayBetweenForbiddens = 0.08f;
    bubble.showAnimation = &PopIn(root, body);
    bubble.hideAnimation = &PopOut(root, body);
}

// Starts from ui::Root and not from BubbleCanvas, so kBubbleScale is not applied here and the
// sizes are in the units of whatever holds it.
void BuildFeedbackBubble(Node& root) {
    ui::Root(root, {420, 130});
    auto& bubble = root.Add<RecipeFeedbackEmoji>();
    const auto body = ui::Box(root, "Body", {420, 130});
    bubble.ingredientsView = &IconRow(body, 222, bubble.icons.ingredientsRoot).At(0, 0).Transform();
    bubble.icons.iconTemplate = Template::Named(kIngredientIconTemplate);
    bubble.icons.showDelayBetweenIngredients = 0.1f;
    bubble.icons.firstForbiddenShowDelay = 0.3f;
    bubble.icons.showDelayBetweenForbiddens = 0.1f;
    bubble.plusSprite = ui::Art("icons/plus");
    bubble.dislikeSprite = ui::Art("icons/dislike");
    bubble.questionSprite = ui::Art("icons/question");
    bubble.showAnimation = &PopIn(root, body);
    bubble.hideAnimation = &PopOut(root, body);
}

void BuildCommentBubble(Node& root) {
    auto& bubble = root.Add<RecipeCommentEmoji>();
    Node& canvas = BubbleCanvas(root, {560, 300});
    const auto body = ui::Bubble(canvas, {500, 190}, 0.5f).Pivot(Align::kBottom).At(Align::kBottom, 0, 40);
    // One mood: its face and the wordings that suit it. Each texts list needs at least one entry,
    // because the first is used to create the label.
    struct Comments {
        CustomerReactionType type;
        const char* face;
        std::vector<std::string> texts;
    };
    const std::vector<Comments> comments = {
        {CustomerReactionType::VeryHappy, "faces/delighted", {"Delicious!", "Best ever!", "Chef's kiss!", "Perfect!"}},
        {CustomerReactionType::Happy, "faces/content", {"Tasty!", "Very nice.", "Yum, thanks!", "Good job!"}},
        {CustomerReactionType::Sad, "faces/sad", {"Hmm, so-so.", "Not quite...", "A bit off."}},
        {CustomerReactionType::VerySad, "faces/shocked", {"Yuck!", "What is this?!", "Oh no..."}},
    };
    for (const Comments& entry : comments) {
        // The face rides on its label, so that showing one label shows its face too.
        const auto label = ui::Label(body, entry.texts.front(), 50, 320).At(Align::kCenter, 50, 8).Tinted(kInk);
        ui::Icon(label, entry.face, 96).At(Align::kLeft, -70, 0);
        bubble.commentInfos.push_back({entry.type, entry.texts, label});
        // The four labels lie on the same spot, so all start inactive and only the one for the
        // current reaction should be switched on.
        label.GetNode().SetActive(false);
    }
    bubble.showAnimation = &PopIn(root, body);
    bubble.hideAnimation = &PopOut(root, body);
    // Hidden until showAnimation scales it up from 0, so a new bubble does not flash at full size.
    body.GetNode().SetLocalScale(0);
}

// Shared by two templates that differ only in picture and caption. Its extra parameters do not fit
// a template builder, so RegisterBubbles wraps it in lambdas that supply them.
void BuildRewardBubble(Node& root, const std::string& art, const std::string& caption) {
    auto& bubble = root.Add<RewardCustomerEmoji>();
    Node& canvas = BubbleCanvas(root, {460, 320});
    const auto body = ui::Bubble(canvas, {380, 230}, 0.5f).Pivot(Align::kBottom).At(Align::kBottom, 0, 40);
    ui::Picture(body, "ui/glow", {250, 250}).At(0, 22).Tinted(Color::Hex(0xFFE27A));
    ui::Icon(body, art, 130).At(0, 30);
    ui::Label(body, caption, 40, 340).At(Align::kBottom, 0, 44).Tinted(kInk);
    bubble.showAnimation = &PopIn(root, body);
    bubble.hideAnimation = &PopOut(root, body);
    body.GetNode().SetLocalScale(0);
}

void BuildReactionIcon(Node& root) {
    ui::Root(root, {120, 120});
    auto& icon = root.Add<CustomerReactionIcon>();
    const auto image = ui::Icon(root, "faces/content", 120).Named("Face");
    icon.iconImage = image;
    // The same four faces as in the comment bubble; change them together, or one reaction will
    // show two different faces.
    icon.iconDatas = {{CustomerReactionType::VeryHappy, ui::Art("faces/delighted")},
                      {CustomerReactionType::Happy, ui::Art("faces/content")},
                      {CustomerReactionType::Sad, ui::Art("faces/sad")},
                      {CustomerReactionType::VerySad, ui::Art("faces/shocked")}};
    icon.showAnimation = &Timeline(root.AddChild("Show")).On(image).Scale(0.3f, 0, 1, Ease::OutBack).Get();
}

}  // namespace

// An ingredient sprite that should win over the drawn one must be in ResourceManager before this
// runs, because the icon pass fills only the gaps it finds.
void RegisterBubbles() {
    RegisterIngredientIcons();
    Template::Register(kIngredientIconTemplate, BuildIngredientIcon);
    Template::Register(kOrderBubbleTemplate, BuildOrderBubble);
    Template::Register(kFeedbackBubbleTemplate, BuildFeedbackBubble);
    Template::Register(kCommentBubbleTemplate, BuildCommentBubble);
    Template::Register(kPrizeBubbleTemplate,
                       [](Node& root) { BuildRewardBubble(root, "icons/gift", "A gift for you!"); });
    Template::Register(kIngredientsBubbleTemplate,
                       [](Node& root) { BuildRewardBubble(root, "icons/shop", "Fresh ingredients!"); });
    Template::Register(kReactionIconTemplate, BuildReactionIcon);
}

}  // namespace julienne::content
