#pragma once
// The platform's static-data record types under the names the table configuration gives them, so the
// foundation's installer can bind each configured table to its record type.
namespace Quorrel::Groundwell::Injection {
class GroundwellGlobalInstaller;
}

namespace VerrinGamePlatform::Data {

class RecordTypes {
public:
    RecordTypes() = delete;
    static void Register(Quorrel::Groundwell::Injection::GroundwellGlobalInstaller& installer);
};

}  // namespace VerrinGamePlatform::Data
