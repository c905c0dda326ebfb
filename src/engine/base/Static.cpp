#include "engine/base/Static.h"

#include <vector>

namespace engine {
namespace {

struct Made {
    void* holder;
    void (*reset)(void*);
};

std::vector<Made>& MadeStatics() {
    static std::vector<Made> made;
    return made;
}

}  // namespace

void detail::RememberStatic(void* holder, void (*reset)(void*)) {
    MadeStatics().push_back({holder, reset});
}

void ResetStatics() {
    // A destructor may bring another static back; it is then the newest, and goes next.
    while (!MadeStatics().empty()) {
        const Made newest = MadeStatics().back();
        MadeStatics().pop_back();
        newest.reset(newest.holder);
    }
}

}  // namespace engine
