/*
 * Registers the templates customers are built from: the bare skeleton, the head, the faces, single
 * parts, effects, and one fully dressed reward customer. RegisterCustomers is the entry point; it
 * stores builders under names, and each builder fills the node it is given. BuildCustomer makes
 * the rig and ties the Customer component to its nodes, timelines, reactions and eating steps, but
 * adds no meshes and sets no head. Node names, animation clip paths, state names and template
 * names are matched as strings, so renaming one means changing it everywhere it is used.
 */
#include "content/customers/CustomerTemplates.h"

#include <functional>

#include "content/customers/BubbleTemplates.h"
#include "content/customers/CustomerModels.h"
#include "content/modelling/Props.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Template.h"
#include "foundation/tween/MTweenAnimation.h"
#include "foundation/tween/Timeline.h"
#include "restaurant/customers/Customer.h"
#include "restaurant/customers/CustomerEmotion.h"
#include "restaurant/customers/CustomerHead.h"

namespace julienne::content {

namespace cm = customer_models;

namespace {

// RegisterEffects registers under these names and BuildCustomer looks the same names up.
const std::string kEffectHearts = "customers/effect/Hearts";
const std::string kEffectSparkles = "customers/effect/Sparkles";
const std::string kEffectTears = "customers/effect/Tears";
const std::string kEffectSteam = "customers/effect/Steam";
const std::string kEffectCrumbs = "customers/effect/Crumbs";
const std::string kEffectBubbles = "customers/effect/Bubbles";

// A part given no material gets the shared plain one, which leaves its painted colours as they
// are.
void MeshPart(Node& root, MeshPtr mesh, MaterialPtr material = nullptr) {
    MeshRenderer::AddTo(root, std::move(mesh), material ? std::move(material) : cm::Plain());
}

/// A face's three roots; with `withParts` its eyebrows, eyes and mouth too (a whole model), else the builder adds them.
CustomerEmotion& BuildFace(Node& root, int emotion, bool withParts) {
    auto& face = root.Add<CustomerEmotion>();
    // The number is cast straight to the enum, so the 1 to 4 used for the meshes has to stay in
    // step with the enum's values.
    face.type = static_cast<CustomerEmotionType>(emotion);
    // The roots sit at the height of their features so that scaling one squashes the feature about
    // its own middle. With the eyes' root at 11.2, an eye top at 13.5 closes to 11.2 + 2.3 * 0.12,
    // about 11.48; scaled about the neck it would slide down the face.
    Node& brows = root.AddChild("Eyebrows", {0, 15, -9.6f});
    Node& eyes = root.AddChild("Eyes", {0, 11.2f, -9.6f});
    Node& mouth = root.AddChild("Mouth", {0, 5.2f, -9.6f});
    face.eyebrowsRoot = &brows;
    face.eyesRoot = &eyes;
    face.mouthRoot = &mouth;
    if (withParts) {
        for (auto [node, mesh] : {std::pair{&brows, cm::Eyebrows(emotion)}, std::pair{&eyes, cm::Eyes(emotion)},
                                  std::pair{&mouth, cm::Mouth(emotion)}}) {
            // Modelled round the head's pivot, so the part sits at the pivot, not at its root.
            Node& part = node->AddChild("Part");
            // Cancels the root's offset. Without it the offset would count twice and the part
            // would float in front of the face.
            part.SetLocalPosition(-node->LocalPosition());
            MeshPart(part, mesh);
        }
    }
    // Blinks: open for most of a 3.2 s loop, shut for a moment near its end.
    face.eyesAnimation = &Timeline(root.AddChild("EyesAnimation"))
                              .On(eyes)
                              .Scale(3.2f, Vector3::One(), {1, 0.12f, 1}, Ease::Linear)
                              .WithCurve(Curve::Polyline({{0, 0}, {0.9f, 0}, {0.94f, 1}, {0.98f, 0}, {1, 0}}))
                              .Loop(LoopType::Loop)
                              .Endless()
                              .Get();
    // The default face talks; the others only breathe with their feeling.
    Timeline mouthTimeline(root.AddChild("MouthAnimation"));
    mouthTimeline.On(mouth);
    // Here the default branch serves emotion 4, whereas in the mesh functions it serves emotion 1.
    switch (emotion) {
        case 1: mouthTimeline.Scale(0.13f, Vector3::One(), {1.12f, 1.8f, 1}, Ease::InOutSine); break;
        case 2: mouthTimeline.Scale(0.35f, Vector3::One(), {1.08f, 1.12f, 1}, Ease::InOutSine); break;
        case 3: mouthTimeline.Scale(0.16f, Vector3::One(), {0.96f, 0.9f, 1}, Ease::InOutSine); break;
        default: mouthTimeline.Scale(0.45f, Vector3::One(), {1.1f, 1.18f, 1}, Ease::InOutSine); break;
    }
    // Added after the switch so that the loop applies to whichever tween was chosen. PingPong
    // doubles the period: the talking mouth opens and closes once in 0.26 s.
    face.mouthAnimation = &mouthTimeline.Loop(LoopType::PingPong).Endless().Get();
    return face;
}

/// The head's ball, its two roots and its sway.
CustomerHead& BuildHead(Node& root) {
    // The sway turns the root itself, so the ball, the hair or hat and the faces move as one. In
    // the reward customer this root is a child of the rig's neck, which the eating clips turn, so
    // the two rotations add up and don't overwrite each other.
    auto& head = root.Add<CustomerHead>();
    MeshPart(root.AddChild("Ball"), cm::HeadBall());
    head.partsRoot = &root.AddChild("Parts");
    head.emotionsRoot = &root.AddChild("Faces");
    head.animation = &Timeline(root.AddChild("HeadAnimation"))
                          .On(root)
                          .Rotate(1.3f, {0, 0, -3.5f}, {0, 0, 3.5f}, Ease::InOutSine)
                          .Loop(LoopType::PingPong)
                          .Endless()
                          .Get();
    return head;
}

// Builds the controller on first use and shares it between all customers. The clips join end to
// end: Reach stops at the shoulder angle where Lift starts, and Lift stops where Munch starts. A
// change to one of these end poses must be made in the neighbouring clip too, or the arm will
// jump.
AnimatorControllerPtr EatingController() {
    static const AnimatorControllerPtr controller = [] {
        // Normalised scrubbing: each clip lasts 1 s and is played at a share of it.
        const AnimationClipPtr reach = AnimationClip::Build("Reach", 1)
                                           .Rotation("Rig/LeftShoulder", {{0, {0, 0, 0}}, {1, {78, 0, -12}}})
                                           .Rotation("Rig/RightShoulder", {{0, {0, 0, 0}}, {1, {-10, 0, 6}}})
                                           .Done();
        const AnimationClipPtr lift = AnimationClip::Build("Lift", 1)
                                          .Rotation("Rig/LeftShoulder", {{0, {78, 0, -12}}, {1, {146, 0, -34}}})
                                          .Rotation("Rig/Neck", {{0, {0, 0, 0}}, {1, {-10, 0, 0}}})
                                          .Done();
        // The arm dips by 10 degrees at 0.25 and 0.75 and is back up at 0, 0.5 and 1. Since it
        // ends in the pose it began with, Lift can follow it backwards.
        const AnimationClipPtr munch =
            AnimationClip::Build("Munch", 1)
                .Rotation("Rig/LeftShoulder", {{0, {146, 0, -34}},
                                               {0.25f, {136, 0, -30}},
                                               {0.5f, {146, 0, -34}},
                                               {0.75f, {136, 0, -30}},
                                               {1, {146, 0, -34}}})
                .Rotation(
                    "Rig/Neck",
                    {{0, {-10, 0, 0}}, {0.25f, {4, 0, 0}}, {0.5f, {-10, 0, 0}}, {0.75f, {4, 0, 0}}, {1, {-10, 0, 0}}})
                .Done();
        return AnimatorControllerPtr(AnimatorController::Build()
                                         .Layer("Base")
                                         .State("Rest", AnimationClip::Build("Rest", 1).Done())
                                         .State("Reach", reach)
                                         .State("Lift", lift)
                                         .State("Munch", munch)
                                         .Done());
    }();
    return controller;
}

/// Reach for the dish, lift it to the mouth, take three bites, lower it and put it back, then let go.
Customer::FoodAnimationInfo FoodSteps(float biteSeconds) {
    // The names must match the states in EatingController. Only the munching takes biteSeconds;
    // the other steps last 0.45 + 0.55 + 0.5 + 0.4 = 1.9 s whatever the meal.
    Customer::FoodAnimationInfo info;
    info.animationInfos = {
        {"Reach", 0.1f, 0.45f, true, true},     // the hand closes on the dish
        {"Lift", 0, 0.55f, true, true},         // up to the mouth
        {"Munch", 0, biteSeconds, true, true},  // eat or sip
        {"Lift", 0.05f, 0.5f, false, false},    // lowered and put back where it was
        {"Reach", 0, 0.4f, false, false},       // the hand comes home
    };
    return info;
}

/// The skeleton every customer shares: rig, anchors, timelines, reactions and the eating animator.
Customer& BuildCustomer(Node& root) {
    auto& customer = root.Add<Customer>();
    // The rig holds the body, head and arms, while the spots for bubbles and effects hang from the
    // root beside it. Scaling the rig to zero to hide the customer therefore doesn't shrink those
    // spots.
    Node& rig = root.AddChild("Rig");
    customer.bodyPartsTransform = &rig.AddChild("Body");
    customer.headTransform = &rig.AddChild("Neck", {0, cm::kNeckY, 0});
    Node& left = rig.AddChild("LeftShoulder", {cm::kShoulderX, cm::kShoulderY, 0});
    Node& right = rig.AddChild("RightShoulder", {-cm::kShoulderX, cm::kShoulderY, 0});
    // The forearm pointers refer to the shoulder nodes: a sleeve is one piece without an elbow, so
    // the whole arm turns there.
    customer.leftForearmTransform = &left;
    customer.rightForearmTransform = &right;
    customer.leftHandTransform = &left.AddChild("LeftHand", {0, -cm::kArmLength, 0});
    customer.rightHandTransform = &right.AddChild("RightHand", {0, -cm::kArmLength, 0});
    // Lies above the tallest hairstyle, the bun, whose top is at 28 + 22.6 + 4.8 = 55.4, and in
    // front of the body.
    customer.recipeEmojiTransform = &root.AddChild("OrderSpot", {0, 57, -12});
    customer.recipeCommentEmojiTransform = &root.AddChild("CommentSpot", {0, 57, -12});
    customer.emojiEffectTransform = &root.AddChild("ReactionSpot", {0, 54, -1});
    customer.eatEffectTransform = &root.AddChild("EatSpot", {0, 34, -12});
    customer.recipeEmojiTemplate = Template::Named(kOrderBubbleTemplate);
    customer.recipeCommentEmojiTemplate = Template::Named(kCommentBubbleTemplate);
    customer.rewardEmojiTemplate = Template::Named(kPrizeBubbleTemplate);
    customer.rewardIngredientsEmojiTemplate = Template::Named(kIngredientsBubbleTemplate);
    customer.recipeEmojiFeedback.audioInfos.push_back(
        {AudioCategoryType::Effects, "customer_order", 0, 0.8f, false, {0.9f, 1.15f}});

    // Show, Hide, Idle and the reactions all drive the same rig node, so two that change the same
    // property would compete if they ran together.
    Node& animations = root.AddChild("Animations");
    customer.showAnimation = &Timeline(animations.AddChild("Show")).On(rig).Scale(0.35f, 0, 1, Ease::OutBack).Get();
    // The second tween starts at 1.08, where the first ends, so the small swell runs into the
    // shrink without a step. The two take 0.38 s together.
    customer.hideAnimation = &Timeline(animations.AddChild("Hide"))
                                  .On(rig)
                                  .Scale(0.12f, 1, 1.08f, Ease::OutQuad)
                                  .Then()
                                  .Scale(0.26f, 1.08f, 0, Ease::InBack)
                                  .Get();
    // A bob that also carries the walk: customers bounce along as they come forward.
    customer.idleEmotionData = {CustomerEmotionType::Default,
                                &Timeline(animations.AddChild("Idle"))
                                     .On(rig)
                                     .Move(0.42f, {}, {0, 1.1f, 0}, Ease::InOutSine)
                                     .Loop(LoopType::PingPong)
                                     .Scale(0.42f, Vector3::One(), {1.03f, 0.97f, 1.03f}, Ease::InOutSine)
                                     .Loop(LoopType::PingPong)
                                     .Endless()
                                     .Get()};
    // Makes one reaction: a timeline on its own node, already aimed at the rig, which `motion`
    // fills with tweens, plus the face, effect and sound that go with it. It captures locals by
    // reference and is called only while BuildCustomer runs.
    auto reaction = [&](CustomerReactionType type, CustomerEmotionType face, const std::string& effect,
                        const std::string& sound, const std::function<void(Timeline&)>& motion) {
        Timeline timeline(animations.AddChild(EnumName(type)));
        timeline.On(rig);
        motion(timeline);
        Customer::ReactionData data;
        data.reactionType = type;
        data.emotionData = {face, &timeline.Get()};
        data.effects = {Template::Named(effect)};
        data.feedback.audioInfos.push_back({AudioCategoryType::Effects, sound, 0, 1, false, {0.95f, 1.05f}});
        customer.reactionDatas.push_back(std::move(data));
    };
    reaction(CustomerReactionType::VeryHappy, CustomerEmotionType::Happy, kEffectHearts, "customer_very_happy",
             [](Timeline& t) {
                 t.Move(0.22f, {}, {0, 6, 0}, Ease::OutQuad).Loop(LoopType::PingPong).Endless();
             });
    // The face isn't named after the reaction: Happy keeps the Default face, VeryHappy takes the
    // Happy one and VerySad the Surprised one.
    reaction(CustomerReactionType::Happy, CustomerEmotionType::Default, kEffectSparkles, "customer_happy",
             [](Timeline& t) {
                 t.Move(0.3f, {}, {0, 2.2f, 0}, Ease::OutQuad)
                     .Loop(LoopType::PingPong)
                     .Rotate(0.6f, {0, 0, -4}, {0, 0, 4}, Ease::InOutSine)
                     .Loop(LoopType::PingPong)
                     .Endless();
             });
    // Has no loop, unlike the other reactions: the body bows by 10 degrees and sinks by 1.4 once.
    // Both tweens last 0.5 s and run together.
    reaction(CustomerReactionType::Sad, CustomerEmotionType::Sad, kEffectTears, "customer_sad", [](Timeline& t) {
        t.Rotate(0.5f, {}, {10, 0, 0}, Ease::OutQuad).Move(0.5f, {}, {0, -1.4f, 0}, Ease::OutQuad);
    });
    reaction(CustomerReactionType::VerySad, CustomerEmotionType::Surprised, kEffectSteam, "customer_very_sad",
             [](Timeline& t) {
                 // The swell comes first, and Then holds back the quick shake until it is done.
                 t.Scale(0.18f, 1, 1.1f, Ease::OutBack)
                     .Then()
                     .Rotate(0.07f, {0, 0, -5}, {0, 0, 5}, Ease::InOutSine)
                     .Loop(LoopType::PingPong)
                     .Endless();
             });

    // At speed 0 the clips don't advance by themselves; their position is set from outside while
    // the food steps play.
    customer.animator = &root.Add<Animator>([](Animator& animator) {
        animator.controller = EatingController();
        animator.speed = 0;
    });
    customer.eatAnimationInfo = FoodSteps(1.4f);
    customer.eatAnimationInfo.feedback.audioInfos.push_back(
        {AudioCategoryType::Effects, "customer_eat", 0.9f, 1, false, {0.9f, 1.1f}});
    customer.drinkAnimationInfo = FoodSteps(1.6f);
    customer.drinkAnimationInfo.feedback.audioInfos.push_back(
        {AudioCategoryType::Effects, "customer_drink", 0.9f, 1, false, {0.9f, 1.1f}});
    // The types are listed by name, so a new kind of dish gets no eating effect until it is added
    // here. Drinks get bubbles in place of crumbs.
    for (RecipeResultType type :
         {RecipeResultType::HotDish, RecipeResultType::Salad, RecipeResultType::Pie, RecipeResultType::Waffle}) {
        customer.eatEffectInfos.push_back({type, Template::Named(kEffectCrumbs), 0.9f, 1.6f});
    }
    customer.eatEffectInfos.push_back({RecipeResultType::Drink, Template::Named(kEffectBubbles), 0.9f, 1.8f});

    Customer::MovementAnimationInfo step;
    step.duration = {0.85f, 1.1f};
    step.delay = {0, 0.15f};
    step.curve = Curve::EaseInOut();
    customer.movementInQueueAnimationInfos = {step};
    // Starts as a copy of the first step and so keeps its easing curve; the delay and the duration
    // are then replaced. Equal ends make the duration a fixed 1.2.
    Customer::MovementAnimationInfo stroll = step;
    stroll.delay = {0.05f, 0.2f};
    stroll.duration = {1.2f, 1.2f};
    customer.movementInQueueAnimationInfos.push_back(stroll);
    customer.movementToTargetAnimationInfo.duration = {1.1f, 1.1f};
    customer.movementToTargetAnimationInfo.curve = Curve::EaseInOut();
    return customer;
}

/// A burst of meshes that rise and fade: the reactions' and meals' effects.
void BuildEffect(Node& root, MeshPtr mesh, std::vector<Color> colors, int count, float speed, Vector3 gravity,
                 float size) {
    // The callback moves the colours and the mesh out of the parameters, so it may run only once,
    // and while this call is still active.
    root.Add<ParticleSystem>([&](ParticleSystem& particles) {
        ParticleSettings& s = particles.settings;
        s.duration = 1.2f;
        // The effect waits until it is told to play; creating it emits nothing.
        s.playOnEnable = false;
        // Particles already in the air stay where they are in the world if the customer moves on.
        s.localSpace = false;
        // The second burst uses whole-number division: a count of 9 gives 9 and then 4, 13 in all.
        // With the rate at 0 nothing else is emitted.
        s.bursts = {{0, count}, {0.35f, count / 2}};
        s.rate = 0;
        s.shape = EmitterShape::Sphere;
        s.radius = 3;
        s.lifetime = {1.1f, 1.6f};
        s.speed = {speed * 0.6f, speed};
        s.size = {size * 0.7f, size};
        s.spin = {-90, 90};
        s.colors = std::move(colors);
        s.gravity = gravity;
        s.drag = 0.8f;
        // Particles pop in at 0.3 of their size, overshoot to 1.1 and shrink as they age. They
        // stay opaque for the first 70% of their life, then fade out.
        s.sizeOverLife = Curve::Polyline({{0, 0.3f}, {0.15f, 1.1f}, {0.3f, 1}, {1, 0.6f}});
        s.alphaOverLife = Curve::Polyline({{0, 1}, {0.7f, 1}, {1, 0}});
        s.look = ParticleLook::Mesh;
        s.mesh = std::move(mesh);
    });
}

void RegisterEffects() {
    // The mesh is made when the first of these effects is built, then kept for later ones. It is
    // painted white so that the particle colours tint it cleanly.
    Template::Register(kEffectHearts, [](Node& root) {
        static const MeshPtr heart =
            Cached([] { return Extrude(Heart(2), 0.6f).Rotate(-90, 0, 0).Paint(Color::White()); });
        BuildEffect(root, heart, {Color::Hex(0xFF5A7A), Color::Hex(0xFF8FB0), Color::Hex(0xFF3D5E)}, 10, 14, {0, 8, 0},
                    1.4f);
    });
    Template::Register(kEffectSparkles, [](Node& root) {
        static const MeshPtr star =
            Cached([] { return Extrude(Star(5, 1.2f, 0.5f), 0.4f).Rotate(-90, 0, 0).Paint(Color::White()); });
        BuildEffect(root, star, {Color::Hex(0xFFC531), Color::Hex(0xFFE27A)}, 9, 12, {0, 4, 0}, 1.3f);
    });
    // The strong downward gravity makes the drops fall, where hearts, sparkles and steam get an
    // upward pull.
    Template::Register(kEffectTears, [](Node& root) {
        static const MeshPtr drop = Cached([] { return Ellipsoid({0.45f, 0.7f, 0.45f}, 8).Paint(Color::White()); });
        BuildEffect(root, drop, {Color::Hex(0x8FD0F0), Color::Hex(0x5FB8E8)}, 10, 10, {0, -30, 0}, 1.6f);
    });
    Template::Register(kEffectSteam, [](Node& root) {
        static const MeshPtr puff = Cached([] { return Sphere(1, 10).Paint(Color::White()); });
        BuildEffect(root, puff, {Color::Hex(0x9A8F99), Color::Hex(0xC8BFC8), Color::Hex(0xFF5A4E)}, 12, 12, {0, 10, 0},
                    1.8f);
    });
    Template::Register(kEffectCrumbs, [](Node& root) {
        static const MeshPtr crumb = Cached([] {
            return RoundedBox({0.8f, 0.6f, 0.7f}, 0.2f, 1).Paint(Color::White());
        });
        BuildEffect(root, crumb, {Color::Hex(0xE0A565), Color::Hex(0xFFD89A), Color::Hex(0xC98440)}, 10, 8, {0, -30, 0},
                    1);
    });
    Template::Register(kEffectBubbles, [](Node& root) {
        static const MeshPtr bubble = Cached([] { return Sphere(0.6f, 10).Paint(Color::White()); });
        BuildEffect(root, bubble, {Color::White()}, 12, 7, {0, 12, 0}, 1);
    });
}

// Takes a plain function pointer, so it fits only the parts without arguments; the numbered ones
// need a lambda that captures the number. The mesh is asked for when the template is built, not
// when it is registered.
void RegisterPart(const std::string& name, MeshPtr (*mesh)()) {
    Template::Register(PartTemplate(name), [mesh](Node& root) { MeshPart(root, mesh()); });
}

}  // namespace

// Gives names such as customers/face/2, which FacePartTemplate extends to customers/face/2/Eyes.
std::string FaceTemplate(int emotion) { return "customers/face/" + std::to_string(emotion); }

std::string FacePartTemplate(const std::string& part, int emotion) {
    return "customers/face/" + std::to_string(emotion) + "/" + part;
}

std::string PartTemplate(const std::string& part) { return "customers/part/" + part; }

void RegisterCustomers() {
    // The bubbles and effects go first because the customer's builder looks them up by name.
    RegisterBubbles();
    RegisterEffects();
    Template::Register(kCustomerTemplate, [](Node& root) { BuildCustomer(root); });
    Template::Register(kCustomerHeadTemplate, [](Node& root) { BuildHead(root); });
    // The lambdas capture the number by value, since a builder can run long after the loop has
    // ended. These faces come without parts; eyebrows, eyes and mouth are registered separately so
    // that they can be combined.
    for (int emotion = 1; emotion <= 4; ++emotion) {
        Template::Register(FaceTemplate(emotion), [emotion](Node& root) { BuildFace(root, emotion, false); });
        Template::Register(FacePartTemplate("Eyebrows", emotion),
                           [emotion](Node& root) { MeshPart(root, cm::Eyebrows(emotion)); });
        Template::Register(FacePartTemplate("Eyes", emotion),
                           [emotion](Node& root) { MeshPart(root, cm::Eyes(emotion)); });
        Template::Register(FacePartTemplate("Mouth", emotion),
                           [emotion](Node& root) { MeshPart(root, cm::Mouth(emotion)); });
    }
    RegisterPart("Torso", cm::Torso);
    RegisterPart("Legs", cm::Legs);
    RegisterPart("Shoes", cm::Shoes);
    RegisterPart("Sleeve", cm::Sleeve);
    RegisterPart("Hand", cm::Hand);
    RegisterPart("MaleHair", cm::MaleHair);
    RegisterPart("Mustache", cm::Mustache);
    // The range matches the three variants drawn for each kind of hair and clothes. Names come out
    // as customers/part/FemaleHair2 and the like.
    for (int number = 1; number <= 3; ++number) {
        const std::string n = std::to_string(number);
        Template::Register(PartTemplate("MaleClothes" + n),
                           [number](Node& root) { MeshPart(root, cm::MaleClothes(number)); });
        Template::Register(PartTemplate("FemaleHair" + n),
                           [number](Node& root) { MeshPart(root, cm::FemaleHair(number)); });
        Template::Register(PartTemplate("FemaleClothes" + n),
                           [number](Node& root) { MeshPart(root, cm::FemaleClothes(number)); });
    }

    // The prize and ingredients customer: one whole model in a violet courier's outfit with a gift.
    Template::Register(kRewardCustomerTemplate, [](Node& root) {
        // Starts from the same skeleton as the ordinary customer, so movement, reactions and
        // eating work the same way; the meshes and the head are added on top.
        Customer& customer = BuildCustomer(root);
        // One material is shared by the torso and both sleeves so that they match. The other parts
        // keep their painted colours.
        const MaterialPtr suit = cm::Look(0x8A63F2);
        MeshPart(customer.bodyPartsTransform->AddChild("Torso"), cm::Torso(), suit);
        MeshPart(customer.bodyPartsTransform->AddChild("Legs"), cm::Legs());
        MeshPart(customer.bodyPartsTransform->AddChild("Shoes"), cm::Shoes());
        MeshPart(customer.bodyPartsTransform->AddChild("Sash"), cm::RewardSash());
        MeshPart(customer.leftForearmTransform->AddChild("Sleeve"), cm::Sleeve(), suit);
        MeshPart(customer.rightForearmTransform->AddChild("Sleeve"), cm::Sleeve(), suit);
        MeshPart(customer.leftHandTransform->AddChild("Hand"), cm::Hand());
        MeshPart(customer.rightHandTransform->AddChild("Hand"), cm::Hand());
        // The head gets its own node below the neck, which leaves the neck free for the eating
        // clips while the sway turns this one.
        Node& headNode = customer.headTransform->AddChild("Head");
        CustomerHead& head = BuildHead(headNode);
        for (int emotion = 1; emotion <= 4; ++emotion) {
            // Passing true adds the meshes at once, so this customer has all four faces, each on a
            // node named after its emotion.
            head.AddEmotion(BuildFace(head.emotionsRoot->AddChild(EnumName(static_cast<CustomerEmotionType>(emotion))),
                                      emotion, true));
        }
        MeshPart(head.partsRoot->AddChild("Cap"), cm::RewardCap());
        MeshPart(head.partsRoot->AddChild("Mustache"), cm::Mustache());
        // BuildCustomer leaves the head unset, so it has to be linked here once it has been built.
        customer.head = &head;
    });
}

}  // namespace julienne::content
