/*
 * Checks how singletons come into being and go. Manager::Instance returns the placed component if
 * there is one and otherwise makes one under a persistent root, but not after the last one was
 * destroyed, after quitting or during teardown. Settings assets follow their own path: they are
 * loaded by class name, or made with defaults, and prepared once. Many tests read the captured
 * warnings to tell whether something was made or merely found.
 */
#include <gmock/gmock.h>

#include "engine/scene/Scene.h"
#include "engine/scene/Template.h"
#include "foundation/singleton/AssetSingleton.h"
#include "foundation/singleton/ScriptFinder.h"
#include "foundation/singleton/SingletonComponent.h"
#include "support/EngineTest.h"

namespace julienne {
namespace {

using testing::Contains;
using testing::IsEmpty;

class Manager final : public SingletonComponent<Manager> {
public:
    // Stays 0 on a manager made on demand, so another value proves that the placed one was found.
    int authored = 0;
};

/// Asks for the manager while its tree is being created, as managers placed side by side do.
class Client final : public Component {
public:
    void OnCreate() override { found = Manager::Instance(); }
    Manager* found = nullptr;
};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, OneMadeOnDemandLivesUnderThePersistentRoot) {
    // InstanceIfExist only looks: the check after it shows that no node was made. Instance, used
    // below, creates one.
    EXPECT_EQ(Manager::InstanceIfExist(), nullptr);
    EXPECT_EQ(Node::FindInScene("Manager"), nullptr);

    Manager* manager = Manager::Instance();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(Manager::Instance(), manager);
    EXPECT_EQ(Manager::InstanceIfExist(), manager);
    EXPECT_EQ(manager->GetNode().Name(), "Manager");
    ASSERT_NE(manager->GetNode().Parent(), nullptr);
    EXPECT_EQ(manager->GetNode().Parent()->Name(), "AutoSingletons");
    EXPECT_THAT(log.warnings, Contains("Create singleton : Manager"));

    Scene::Current().Load("Nothing");
    Step(3);
    EXPECT_EQ(Manager::Instance(), manager);
    log.TakeErrors();  // the missing scene
}

TEST_F(SingletonTest, APlacedOneIsFoundByItsSiblingsCreationHooks) {
    const Template scene = Template::Register("Managers", [](Node& root) {
        // The client is placed ahead of the manager, so its creation hook asks for a sibling that
        // has not yet had its own turn.
        root.AddChild("client").Add<Client>();
        root.AddChild("manager").Add<Manager>([](Manager& manager) { manager.authored = 7; });
    });
    Node* root = Instantiate(scene);
    ASSERT_NE(root, nullptr);
    Manager* found = root->Find("client")->Get<Client>()->found;
    ASSERT_NE(found, nullptr);
    // The 7 shows both that the placed manager was found and that its setup had already run by
    // then.
    EXPECT_EQ(found->authored, 7);
    EXPECT_EQ(SingletonLocator<Manager>::GlobalInstanceCount(), 1);
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(SingletonTest, ASecondInstanceWarnsAndIsNotRegistered) {
    Manager& placed = Node::Create("placed").Add<Manager>();
    // The second one is counted as alive but does not take over: Instance keeps returning the
    // first.
    Manager& second = Node::Create("second").Add<Manager>();
    EXPECT_EQ(Manager::Instance(), &placed);
    EXPECT_NE(Manager::Instance(), &second);
    EXPECT_THAT(log.warnings, Contains("More than one awake of SingletonComponent Manager"));
    EXPECT_EQ(SingletonLocator<Manager>::GlobalInstanceCount(), 2);

    // With the registered one gone and the other alive, a further one is made and held.
    placed.GetNode().Destroy();
    // A step lets the destruction take effect before the next request.
    Step();
    Manager* third = Manager::Instance();
    ASSERT_NE(third, nullptr);
    // The surviving second one is not promoted. The count is again 2, the second and the third, as
    // the first has left it.
    EXPECT_NE(third, &second);
    EXPECT_EQ(Manager::Instance(), third);
    EXPECT_EQ(SingletonLocator<Manager>::GlobalInstanceCount(), 2);
}

TEST_F(SingletonTest, NoneIsMadeOnceAllHaveGoneOrWhileTheGameEnds) {
    Manager& placed = Node::Create("placed").Add<Manager>();
    placed.GetNode().Destroy();
    // Unlike in the test before, no other manager is alive now. Losing the last one sets a flag
    // that makes Instance return null instead of making a replacement.
    Step();
    EXPECT_TRUE(SingletonLocator<Manager>::DestroySingletonCalled());
    EXPECT_EQ(Manager::Instance(), nullptr);
    EXPECT_EQ(Node::FindInScene("Manager"), nullptr);

    // A placed one registers again as usual.
    Manager& again = Node::Create("again").Add<Manager>();
    EXPECT_EQ(Manager::Instance(), &again);
}

// No test creates an instance of this class, so a null result cannot come from one that was
// destroyed earlier.
class Other final : public SingletonComponent<Other> {};

TEST_F(SingletonTest, NoneIsMadeAfterQuitting) {
    engine->Quit();
    EXPECT_EQ(Other::Instance(), nullptr);
    EXPECT_EQ(Node::FindInScene("Other"), nullptr);
}

/// Asks for a singleton that never existed while the game is torn down.
class LateAsker final : public Component {
public:
    // Writes through a pointer because the component itself is gone by the time the test looks at
    // the result.
    void OnDestroy() override { *found = Other::Instance() != nullptr; }
    bool* found = nullptr;
};

TEST_F(SingletonTest, NoneIsMadeWhileTheSceneIsTornDown) {
    // Starts as true, so reading false at the end also proves that OnDestroy ran.
    bool found = true;
    Node::Create("asker").Add<LateAsker>([&](LateAsker& asker) { asker.found = &found; });
    engine.reset();
    EXPECT_FALSE(found);
}

class Tuning final : public AssetSingleton<Tuning> {
public:
    void Fields(Archive& archive) override { archive("speed", speed); }
    // Counts the preparations of this one object; a value above 1 would mean it was prepared
    // twice.
    void OnInstanceCreated() override { ++prepared; }
    float speed = 2.5f;
    int prepared = 0;
};

class Unrelated final : public Asset {
public:
    void Fields(Archive&) override {}
};

TEST_F(SingletonTest, AMissingSettingsAssetIsMadeWithDefaultsOnce) {
    Tuning& tuning = Tuning::Instance();
    EXPECT_EQ(tuning.speed, 2.5f);
    EXPECT_EQ(&Tuning::Instance(), &tuning);
    EXPECT_EQ(tuning.prepared, 1);
    EXPECT_THAT(log.warnings, Contains("No instance of Tuning found, using default values"));
    // Everyone who names the key shares it.
    EXPECT_EQ(Assets::Load<Tuning>("Tuning").get(), &tuning);

    Restart();
    // The restart leads to a new object whose count starts at 0. An old one carried over and
    // prepared again would show 2.
    EXPECT_EQ(Tuning::Instance().prepared, 1);
}

TEST_F(SingletonTest, ASettingsAssetIsLoadedAndPreparedOnceWhoeverAsksFirst) {
    auto stored = std::make_shared<Tuning>();
    stored->speed = 9;
    Assets::Put("Tuning", stored);
    // Asking whether the asset exists already loads and prepares it, so the Instance call below
    // must not prepare it a second time.
    EXPECT_TRUE(Tuning::DoesInstanceExist());
    EXPECT_EQ(stored->prepared, 1);
    EXPECT_EQ(&Tuning::Instance(), stored.get());
    EXPECT_EQ(stored->prepared, 1);
    EXPECT_THAT(log.warnings, IsEmpty());
}

TEST_F(SingletonTest, ARecordOfAnotherClassCountsAsMissing) {
    EXPECT_FALSE(Tuning::DoesInstanceExist());
    // The key is taken, but by a class that is no Tuning. Instance falls back to the defaults, and
    // the stored record remains loadable as what it is.
    Assets::Put("Tuning", std::make_shared<Unrelated>());
    EXPECT_FALSE(Tuning::DoesInstanceExist());
    EXPECT_EQ(Tuning::Instance().speed, 2.5f);
    EXPECT_NE(Assets::Load<Unrelated>("Tuning"), nullptr);
}

TEST_F(SingletonTest, TheScriptFinderCollectsByRegisteredName) {
    // The finder gets only a name as text, so the class has to be registered under that name
    // first.
    ScriptFinder::RegisterType<Manager>();
    Node::Create("first").Add<Manager>();
    Node::Create("second").Add<Manager>();
    // Drops the warning about the second manager, which was intended here.
    log.warnings.clear();
    ScriptFinder& finder = Node::Create("finder").Add<ScriptFinder>();
    finder.scriptName = "Manager";
    finder.FindScrips();
    // Two nodes carry the script, but the dictionary has one entry per script name and keeps the
    // first node.
    ASSERT_EQ(finder.ObjectsDict().size(), 1u);
    EXPECT_EQ(finder.ObjectsDict().at("Manager")->Name(), "first");

    // Removes the earlier result, so the empty dictionary below shows that the unknown name added
    // nothing.
    finder.Clear();
    finder.scriptName = "Nonesuch";
    finder.FindScrips();
    EXPECT_TRUE(finder.ObjectsDict().empty());
    EXPECT_THAT(log.TakeErrors(), Contains("Error type name"));
}

}  // namespace
}  // namespace julienne
