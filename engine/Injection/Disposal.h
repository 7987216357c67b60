#pragma once
// Calls an object's dispose hook where its class has one: Dispose() if present, else dispose().
namespace eng {

template <class T>
concept Disposable = requires(T& object) {
    object.Dispose();
}
|| requires(T& object) {
    object.dispose();
};

template <class T>
void disposeIfPresent(T& object) {
    if constexpr (requires { object.Dispose(); }) {
        object.Dispose();
    } else if constexpr (requires { object.dispose(); }) {
        object.dispose();
    }
}

}  // namespace eng
