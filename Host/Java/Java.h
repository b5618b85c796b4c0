#pragma once

#include <string>

#include "Host/Java/JavaObject.h"

/// The bridge to the phone's Java side. Whoever plays that side registers its classes by name. Main thread only.
namespace host::Java {

/// A class is an object whose methods and fields are the static ones. Its constructors are the method "<init>".
JavaObject& RegisterClass(const std::string& name);

/// Throws JavaError when there is no such class.
JavaRef FindClass(const std::string& name);

template <class... Args>
JavaRef New(const std::string& className, Args&&... args) {
    return FindClass(className)->Call<JavaRef>("<init>", std::forward<Args>(args)...);
}

/// For the Java side, from any thread: the named scene object gets the message in the next frame.
void SendMessage(std::string objectName, std::string method, std::string argument);

}  // namespace host::Java
