#pragma once

#include <algorithm>
#include <string_view>
#include <vector>

#include <gmock/gmock.h>

#include "support/Near.h"
#include "support/Ui.h"

namespace gallery_test {

using engine::FindObject;
using engine::Key;
using engine::Vec2;
using engine::Vec3;
using support::ShownTexts;
using support::Tap;
using support::TestApp;
using testing::Contains;

/// Gives a scene its main input, and expects its main effect.
struct Demonstration {
    std::string_view scene;
    void (*use)(support::TestApp& app);
    bool draws = false;  ///< The effect is in the pixels; the screen is then the small one.
};

inline void PrintTo(const Demonstration& demonstration, std::ostream* out) {
    *out << demonstration.scene;
}

template <class T>
T& On(std::string_view path) {
    return *engine::FindObject(path)->GetComponent<T>();
}

inline int CountNamed(std::string_view prefix) {
    return static_cast<int>(std::ranges::count_if(
        engine::RootObjects(), [&](const auto* object) { return object->Name().starts_with(prefix); }));
}

std::vector<Demonstration> PackageDemonstrations();
std::vector<Demonstration> GeometryDemonstrations();
std::vector<Demonstration> ShowcaseDemonstrations();

}  // namespace gallery_test
