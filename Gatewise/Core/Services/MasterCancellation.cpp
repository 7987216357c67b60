/*
 * Ties callers' work to the source held at the time of the call; Regenerate does not relink it.
 */
#include "Gatewise/Core/Services/MasterCancellation.h"

namespace Gatewise {

eng::CancelSource MasterCancellation::LinkTokens(const eng::CancelToken& token) const {
    return eng::CancelSource::createLinked(_source.token(), token);
}

void MasterCancellation::Regenerate() {
    _source.dispose();
    _source = eng::CancelSource();
}

}  // namespace Gatewise
