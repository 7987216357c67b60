#pragma once
// One row of an installer's ordered table: the step's number, the type it binds, and what binds it. A row
// whose type the platform does not have yet keeps its place with no binder, so a later binder slots in
// where the order puts it.
namespace VerrinGamePlatform::Installers {

template <class Installer, class Container>
struct InstallStep {
    int step;
    const char* type;
    void (*install)(Installer& installer, Container& container);
};

}  // namespace VerrinGamePlatform::Installers
