/*
 * Asks whether the key exists, fallback included, before the base lookup, which therefore never
 * sees a missing key.
 */
#include "Groundwell/Localisation/PassthroughLocalisationProvider.h"

namespace Quorrel::Groundwell::Localisation {

std::string PassthroughLocalisationProvider::GetString(const std::string& key) {
    if (DoesKeyExistWithFallback(key)) return LocalisationProvider::GetString(key);
    return key;
}

}  // namespace Quorrel::Groundwell::Localisation
