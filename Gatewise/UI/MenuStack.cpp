/*
 * Keeps panels in order and shows one at a time by calling their virtual Open and Close, so
 * overrides take part.
 */
#include "Gatewise/UI/MenuStack.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "Gatewise/UI/Menu.h"
#include "Groundwell/Core/CLog.h"

namespace Gatewise::UI {

using Quorrel::Groundwell::Log::CLog;

// Falls back to the mangled name when demangling fails. For "Gatewise::UI::Menu" the last "::" is
// at 12, so 14 characters go and "Menu" is left.
std::string MenuStack::ClassNameOf(const Menu& menu) {
    const char* mangled = typeid(menu).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : mangled;
    if (const auto colon = name.rfind("::"); colon != std::string::npos) name.erase(0, colon + 2);
    return name;
}

Menu* MenuStack::Top() const {
    return menus.empty() ? nullptr : menus.back().get();
}

void MenuStack::Push(Menu& menu) {
    CLog::Log("Showing " + ClassNameOf(menu));
    if (Menu* top = Top()) top->Close();
    menus.emplace_back(&menu);
}

void MenuStack::Pop() {
    if (menus.empty()) return;
    // A copied handle, because pop_back destroys the stack's own.
    eng::Ref<Menu> top = menus.back();
    menus.pop_back();
    if (Menu* closing = top.get()) closing->Close();
    if (Menu* next = Top()) next->Open();
}

// Unlike repeated Pop calls, this opens no panel on the way down.
void MenuStack::PopAll() {
    for (auto it = menus.rbegin(); it != menus.rend(); ++it)
        if (Menu* menu = it->get()) menu->Close();
    menus.clear();
}

}  // namespace Gatewise::UI
