#pragma once
// A localisation provider that shows a key missing everywhere as the key itself, without a warning. The
// installer binds it in place of LocalisationProvider when the configuration asks for graceful
// localisation. As GetString(key) is the one lookup every other form goes through, argument forms and
// references inside texts pass through the same way.
#include <string>

#include "Groundwell/Localisation/LocalisationProvider.h"

namespace Quorrel::Groundwell::Localisation {

class PassthroughLocalisationProvider : public LocalisationProvider {
public:
    using LocalisationProvider::GetString;
    std::string GetString(const std::string& key) override;
};

}  // namespace Quorrel::Groundwell::Localisation
