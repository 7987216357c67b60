#pragma once
// Login step that brings the downloaded data files up to date: fetches the manifest from the address
// the settings give this build, keeps every listed file whose deciphered MD5 matches and fetches the
// rest in parallel, checking each again. It fails when the manifest cannot be fetched or read, when an
// entry's file name is not a plain file name, or when any entry ends without a valid file; the graph then
// reports the error and runs this step again. Answers for an earlier run, or after the step has gone,
// are dropped.
#include <string>

#include "Gatewise/Core/Downloads/ManifestDataItem.h"
#include "Gatewise/Nodes/BaseNode.h"

namespace Gatewise::Nodes {

class GetDLC : public BaseNode {
public:
    std::string dlcEndPoint;

protected:
    void OnExecute() override;

private:
    void OnManifest(bool fetched);
    void FinishEntry(bool success);
    bool CheckDigest(const ManifestDataItem& item, const std::string& destination);
    // A callback that runs only while this run of the step lives.
    std::function<void()> Guard(std::function<void()> action);

    unsigned _run = 0;
    std::size_t _entries = 0;
    std::size_t _succeeded = 0;
    std::size_t _failed = 0;
};

}  // namespace Gatewise::Nodes
