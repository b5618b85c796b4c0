/*
 * Keeps a table of Java classes by name for native code to look up, and carries messages from the
 * Java side to scene objects. Classes must be registered before FindClass or New asks for them.
 */
#include "Host/Java/Java.h"

#include "Host/Base/AppStatic.h"
#include "Host/Runtime/Timers.h"
#include "Host/Scene/Scene.h"

namespace host::Java {
namespace {

struct ClassPath {
    std::map<std::string, JavaRef> classes;
};

}  // namespace

JavaObject& RegisterClass(const std::string& name) {
    // Registering a name again replaces the class; whoever holds the earlier JavaRef keeps the old
    // object.
    return *(AppStatic<ClassPath>().classes[name] = std::make_shared<JavaObject>(name));
}

JavaRef FindClass(const std::string& name) {
    const auto& classes = AppStatic<ClassPath>().classes;
    const auto found = classes.find(name);
    if (found == classes.end()) throw JavaError("there is no Java class " + name);
    return found->second;
}

void SendMessage(std::string objectName, std::string method, std::string argument) {
    // The strings move into the task, as it runs after this call has returned.
    PostToMainThread(Lifetime::App(),
                     [objectName = std::move(objectName), method = std::move(method), argument = std::move(argument)] {
                         Scene::SendMessage(objectName, method, argument);
                     });
}

}  // namespace host::Java
