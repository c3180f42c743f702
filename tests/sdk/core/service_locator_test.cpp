/*
 * Checks when the service locator creates services, how it finds them by type or by base, and in
 * which order it runs installers. The small services, installers and logger here append to the
 * shared list "happened" when the locator calls them, so that one list shows creations,
 * installations and complaints in the order they took place.
 */
#include "sdk/core/locator/service_locator.h"

#include <gmock/gmock.h>

#include "sdk/core/logging/logger.h"

namespace CorvunaSDK {
namespace {

using testing::ElementsAre;

// The tests compare it whole, so it must be empty when a test begins.
std::vector<std::string> happened;

struct RecordingLogger : ILogger {
    // The type is written in full because the method of the same name hides it inside the class.
    CorvunaSDK::LogLevel LogLevel() const override { return LogLevel::Info; }
    void SetLogLevel(CorvunaSDK::LogLevel) override {}
    void Write(CorvunaSDK::LogLevel, Text value, Text) override { happened.emplace_back(value); }
};

struct INamed {
    virtual ~INamed() = default;
    virtual std::string Name() const = 0;
};

/// `INamed` is its second base, so a cast to it must move the pointer.
template <char Letter>
struct Service : IResolvable, INamed {
    // The locator calls this once for each object it creates, which makes it the mark of creation.
    void ResolveDependencies(IServiceLocator&) override { happened.push_back("created " + Name()); }
    std::string Name() const override { return {Letter}; }
};

struct Unrelated : IResolvable {
    void ResolveDependencies(IServiceLocator&) override { happened.emplace_back("created the unrelated one"); }
};

template <char Letter, InstallerPriority Rank>
struct Installer : IServiceInstaller {
    InstallerPriority Priority() const override { return Rank; }
    void Install(IServiceLocator& locator) override {
        happened.push_back({Letter});
        // Adds an installer in the middle of a pass, to show that it waits for the next one.
        if constexpr (Letter == 'b')
            locator.AddInstaller(std::make_shared<Installer<'z', InstallerPriority::Default>>());
    }
};

struct Twice : Installer<'t', InstallerPriority::Default> {};

TEST(ServiceLocator, EachStrategyCreatesWhenItShould) {
    ServiceLocator locator;
    locator.Bind<Service<'l'>>().AsSingleton();
    locator.Bind<Service<'e'>>().AsSingleton(/*lazyInitiate=*/false);
    locator.Bind<INamed>().AsTransient<Service<'t'>>();
    // An empty method can be bound; resolving it then gives null.
    locator.Bind<Unrelated>().FromMethod({});
    EXPECT_THAT(happened, ElementsAre("created e"));

    EXPECT_EQ(locator.Resolve<Service<'l'>>(), locator.Resolve<Service<'l'>>());
    // Both pointers live until the comparison is done, so the second object cannot reuse the first
    // one's address.
    EXPECT_NE(locator.Resolve<INamed>(), locator.Resolve<INamed>());
    EXPECT_THAT(happened, ElementsAre("created e", "created l", "created t", "created t"));
    EXPECT_EQ(locator.Resolve<Unrelated>(), nullptr);
    // Bound as INamed only, so asking for its own type finds nothing.
    EXPECT_EQ(locator.Resolve<Service<'t'>>(), nullptr);

    locator.Dispose();
    EXPECT_EQ(locator.Resolve<Service<'l'>>(), nullptr);
}

TEST(ServiceLocator, ResolvesManyByBaseInBindingOrderAndCreatesNothingElse) {
    ServiceLocator locator;
    locator.Bind<Service<'b'>>().AsSingleton();
    locator.Bind<Unrelated>().AsSingleton();
    locator.Bind<Service<'a'>>().AsSingleton();

    const auto all = locator.ResolveMany<INamed>();
    EXPECT_THAT(all, ElementsAre(locator.Resolve<Service<'b'>>(), locator.Resolve<Service<'a'>>()));
    EXPECT_THAT(happened, ElementsAre("created b", "created a"));
}

TEST(ServiceLocator, InstallsByPriorityThenByArrivalAndOnlyOnce) {
    using enum InstallerPriority;
    ServiceLocator locator;
    // 'd' arrives first but ranks last, 'b' and 'c' share a rank and keep their order, and 'a' is
    // installed as soon as it is added.
    locator.AddInstaller(std::make_shared<Installer<'d', AnalyticsService>>());
    locator.AddInstaller(std::make_shared<Installer<'b', Module>>());
    locator.AddInstaller(std::make_shared<Installer<'c', Module>>());
    locator.AddInstaller(std::make_shared<Installer<'a', Instant>>());
    EXPECT_THAT(happened, ElementsAre("a"));

    locator.ProcessInstallers();
    EXPECT_THAT(happened, ElementsAre("a", "b", "c", "d"));
    locator.ProcessInstallers();
    EXPECT_THAT(happened, ElementsAre("a", "b", "c", "d", "z"));
}

TEST(ServiceLocator, KeepsTheFirstOfTwoAndSaysSo) {
    ServiceLocator locator;
    // Bound first, so that the complaints about the lines below end up in the list.
    locator.Bind<ILogger>().AsSingleton<RecordingLogger>();
    locator.Bind<INamed>().AsSingleton<Service<'a'>>();
    // Skipped as a whole: although it is not lazy, no "created b" appears.
    locator.Bind<INamed>().AsSingleton<Service<'b'>>(/*lazyInitiate=*/false);
    locator.AddInstaller(std::make_shared<Twice>());
    // A different object of the same type still counts as a duplicate.
    locator.AddInstaller(std::make_shared<Twice>());
    locator.AddInstaller(nullptr);
    locator.ProcessInstallers();

    EXPECT_THAT(happened, ElementsAre("INamed is already binded! Skipped.", "Installer already added: Twice",
                                      "Installer cannot be null.", "t"));
    EXPECT_EQ(locator.Resolve<INamed>()->Name(), "a");
}

} // namespace
} // namespace CorvunaSDK
