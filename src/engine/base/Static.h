#pragma once

namespace engine {

namespace detail {
void RememberStatic(void* holder, void (*reset)(void*));
}

/// State that is global while an `Application` runs: made on first use, destroyed (newest first) when it ends.
///
///     static inline engine::Static<std::vector<std::string>> s_Locks;   // s_Locks->push_back(name);
///
/// A static `Ref` or `Event` needs no wrapping: it empties by itself.
template <class T>
class Static {
public:
    constexpr Static() = default;
    Static(const Static&) = delete;
    Static& operator=(const Static&) = delete;

    T& operator*() {
        if (!m_Value) {
            m_Value = new T();
            detail::RememberStatic(this, &Reset);
        }
        return *m_Value;
    }
    T* operator->() { return &**this; }

    bool IsCreated() const { return m_Value != nullptr; }

private:
    static void Reset(void* holder) {
        T*& value = static_cast<Static*>(holder)->m_Value;
        delete value;
        value = nullptr;
    }

    T* m_Value = nullptr;
};

void ResetStatics();

}  // namespace engine
