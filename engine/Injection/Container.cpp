/*
 * Takes a container through its phases: installers add bindings, build() runs them and creates the
 * eager objects, and teardown() destroys what was built, last recorded first. A lookup walks from
 * the container up through its parents to the first matching binding; enter() runs that binding's
 * getter, while provide() builds a slot's object once and returns the same one afterwards. A child
 * uses its parent's trail of names being resolved, so cycles and failed lookups that cross
 * containers are reported as one chain.
 */
#include "engine/Injection/Container.h"

#include <algorithm>
#include <exception>

#include "engine/Logging/Log.h"

namespace eng {

namespace {

// Resets a flag however the scope is left.
class FlagScope {
public:
    explicit FlagScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
};

// Rethrows the stored exception to get at its message; one not derived from std::exception is
// logged as "unknown exception".
void logTeardownError(const char* step, const std::string& name, std::exception_ptr error) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& caught) {
        what = caught.what();
    } catch (...) {
    }
    logError(std::string("Exception while ") + step + " " + name + " at teardown: " + what);
}

}  // namespace

Container::Container() : trail_(&ownTrail_) {}

Container::Container(Container& parent) : parent_(&parent), trail_(parent.trail_) {
    parent.children_.push_back(this);
}

Container::~Container() {
    teardown();
    for (Container* child : children_) {
        child->parent_ = nullptr;
        child->trail_ = &child->ownTrail_;
    }
    // Without this, the parent's teardown would call into a destroyed child.
    if (parent_) std::erase(parent_->children_, this);
}

// The caller keeps ownership, so the installer must live until build() has run it.
void Container::addInstaller(Installer& installer) {
    checkOpen("an installer");
    installers_.push_back(&installer);
}

void Container::addInstaller(std::unique_ptr<Installer> installer) {
    if (!installer) throw InjectionException("Cannot add a null installer");
    checkOpen("an installer");
    installers_.push_back(installer.get());
    ownedInstallers_.push_back(std::move(installer));
}

void Container::build() {
    if (phase_ != Phase::Open) throw InjectionException("The container has already been built");
    // Set before the installers run, so a build() called from one of them is refused while binding
    // is still allowed.
    phase_ = Phase::Installing;
    // An installer may add another installer while running; index, do not iterate.
    for (std::size_t i = 0; i < installers_.size(); ++i) installers_[i]->InstallBindings(*this);
    // From here checkOpen() refuses new bindings, including any tried while the eager objects are
    // being built.
    phase_ = Phase::Ready;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        detail::Slot& slot = *slots_[i];
        // An earlier eager object may already have built this one as its dependency. Going through
        // enter() puts the binding on the trail for error messages.
        if (slot.eager && !slot.object && slot.primary) enter(*slot.primary);
    }
}

void Container::teardown() {
    // Makes a repeated call, or one made by an object being destroyed, do nothing.
    if (phase_ == Phase::TearingDown || phase_ == Phase::TornDown) return;
    phase_ = Phase::TearingDown;
    // Children hold objects that may use ours.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) (*it)->teardown();
    while (!built_.empty()) {
        // Taken off the list before its hooks run, so the loop holds no reference into built_
        // meanwhile.
        Built built = std::move(built_.back());
        built_.pop_back();
        if (built.dispose) {
            try {
                built.dispose();
            } catch (...) {
                logTeardownError("disposing", *built.name, std::current_exception());
            }
        }
        // The object can still be resolved while it is being disposed. Clearing the slot before
        // the disposer runs means a later lookup gets an exception from checkCanBuild() instead of
        // a dangling pointer.
        if (built.slot) built.slot->object = nullptr;
        if (built.disposer) {
            try {
                built.disposer();
            } catch (...) {
                logTeardownError("destroying", *built.name, std::current_exception());
            }
        }
    }
    phase_ = Phase::TornDown;
}

void Container::checkOpen(const std::string& name) const {
    if (phase_ == Phase::Open || phase_ == Phase::Installing) return;
    throw InjectionException("Cannot bind " + name + ": the container is already built");
}

// Looks only in this container, so a child may bind what its parent already binds and then hides
// the parent's binding.
void Container::checkFree(std::type_index type, std::string_view key, const std::string& name) const {
    if (findLocal(type, key)) throw InjectionException(name + " is already bound in this container");
}

void Container::checkCanBuild(const std::string& name) const {
    if (phase_ == Phase::TearingDown || phase_ == Phase::TornDown) {
        throw InjectionException("Cannot build " + name + ": the container is torn down");
    }
}

detail::Binding& Container::addBinding(std::type_index type, std::string_view key, std::string name,
                                       std::function<void*(Container&)> get) {
    checkFree(type, key, name);
    auto binding = std::make_unique<detail::Binding>(std::move(name), std::move(get));
    detail::Binding& added = *binding;
    bindings_.emplace(detail::BindingKey{type, std::string(key)}, std::move(binding));
    // The map holds the binding by unique_ptr, so this reference stays valid as more bindings are
    // added.
    return added;
}

detail::Binding* Container::findLocal(std::type_index type, std::string_view key) const {
    auto found = bindings_.find(detail::BindingKey{type, std::string(key)});
    return found == bindings_.end() ? nullptr : found->second.get();
}

bool Container::isBoundKey(std::type_index type, std::string_view key) const {
    for (const Container* container = this; container; container = container->parent_) {
        if (container->findLocal(type, key)) return true;
    }
    return false;
}

void* Container::resolveKey(std::type_index type, std::string_view key, const std::string& name,
                            bool required) {
    for (Container* container = this; container; container = container->parent_) {
        // The binding runs against the container that holds it, not the one asked: an object bound
        // in the parent does not pick up a child's bindings.
        if (detail::Binding* binding = container->findLocal(type, key)) return container->enter(*binding);
    }
    // Null means only that no binding exists; an optional binding that fails while building still
    // throws.
    if (!required) return nullptr;
    std::string message = "Unable to resolve " + shownName(name, key);
    if (!trail_->empty()) message += " while building " + trailText(0);
    throw InjectionException(message);
}

void* Container::enter(detail::Binding& binding) {
    if (phase_ == Phase::TornDown) {
        throw InjectionException("Cannot resolve " + binding.name + ": the container is torn down");
    }
    // If A needs B and B needs A, the trail holds A, B when A is entered again, and the message
    // reads "A -> B -> A".
    if (binding.resolving) throwCycle(binding.trailIndex, binding.name, true);
    // Cleared on an exception too, so a later attempt is not mistaken for a cycle.
    FlagScope resolving(binding.resolving);
    // Read before the entry is added, so it is the index this binding's own name takes.
    binding.trailIndex = trail_->size();
    TrailEntry entry(*trail_, &binding.name);
    return binding.get(*this);
}

void* Container::provide(detail::Slot& slot) {
    // During teardown, objects already built are still handed out; only building new ones is
    // refused.
    if (slot.object) return slot.object;
    // Reached through another binding of the same object: name the object unless that binding already does.
    if (slot.building) throwCycle(slot.trailIndex, slot.name, false);
    checkCanBuild(slot.name);
    FlagScope building(slot.building);
    // The binding that asked for it is the last entry of the trail.
    slot.trailIndex = trail_->empty() ? 0 : trail_->size() - 1;
    void* object = slot.build(*this);
    // Set only after a successful build; if build() throws, the slot stays empty and can be tried
    // again.
    slot.object = object;
    return object;
}

void Container::record(Built built) {
    built_.push_back(std::move(built));
}

// Starts the chain at the entry where the cycle begins, leaving out the outer names that merely
// led to it. Without alwaysShowLast, a name already at the end of the trail is not repeated.
void Container::throwCycle(std::size_t from, const std::string& last, bool alwaysShowLast) const {
    std::string chain = trailText(from);
    if (alwaysShowLast || trail_->empty() || *trail_->back() != last) chain += " -> " + last;
    throw InjectionException("Dependency cycle: " + chain);
}

std::string Container::trailText(std::size_t from) const {
    std::string text;
    for (std::size_t i = from; i < trail_->size(); ++i) {
        if (!text.empty()) text += " -> ";
        text += *(*trail_)[i];
    }
    return text;
}

std::string Container::shownName(const std::string& name, std::string_view key) {
    if (key.empty()) return name;
    return name + " \"" + std::string(key) + "\"";
}

}  // namespace eng
