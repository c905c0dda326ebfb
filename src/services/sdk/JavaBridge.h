#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Tarnwell::sdk {

class JavaObject;

using JavaHandle = std::shared_ptr<JavaObject>;
/// An argument or a result: nothing, a string, an int, a long, a boolean or an object.
using JavaValue = std::variant<std::monostate, std::string, int, std::int64_t, bool, JavaHandle>;
using JavaArguments = std::vector<JavaValue>;

/// A Java object or class; the methods and fields of a class are its static ones. An unknown member throws.
class JavaObject {
public:
    virtual ~JavaObject() = default;

    virtual JavaValue Call(const std::string& method, const JavaArguments& arguments = {}) = 0;
    virtual JavaValue GetField(const std::string& field) = 0;
};

/// The way into the phone's Java side, which answers by sending messages to a scene object by name.
class JavaBridge {
public:
    virtual ~JavaBridge() = default;

    /// Throws when there is no class of that full name.
    virtual JavaHandle OpenClass(const std::string& name) = 0;
    /// The class that hosts the engine; its field "currentActivity" holds the running activity.
    virtual JavaHandle OpenPlayerClass() = 0;
};

}  // namespace Tarnwell::sdk
