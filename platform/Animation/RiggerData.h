#pragma once
// The two authoring documents of rigged sprites and what is made of them.
//
// The rigger data: a named list of entries, each named "<animation>/<view>[/<view>...]" with its parts;
// every view an entry names gets that entry's one part list (shared: a change to it shows in all of
// them), and a later entry for the same animation and view replaces the earlier list. The matrix data:
// five nested named lists, animation / view / action / part / keyframes; a later name at one level
// replaces the earlier.
//
// The rigger data comes from content, so it is read entry by entry: a document that does not parse
// gives nothing, an entry that does not read is left out, and a part without a name or a sprite is left
// out of its entry; each is reported in outErrors, naming the entry. Plain functions on the main thread.
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Animation/DataProvider.h"
#include "platform/Data/MatrixDataItem.h"
#include "platform/Data/RiggerDataItem.h"

namespace VerrinGamePlatform::Animation {

// The records of both documents.
using Data::MatrixDataItem;
using Data::RiggerDataItem;

using RiggerDataEntry = DataProvider<RiggerDataItem>;
using RiggerDataDocument = DataProvider<RiggerDataEntry>;
using PartList = std::shared_ptr<std::vector<RiggerDataItem>>;
// View name -> its parts.
using ViewParts = std::map<std::string, PartList>;
// Animation name -> its views.
using AnimationViews = std::map<std::string, ViewParts>;

using MatrixDocument = DataProvider<DataProvider<DataProvider<DataProvider<DataProvider<MatrixDataItem>>>>>;
// Part -> keyframes.
using PartKeyframes = std::map<std::string, std::vector<MatrixDataItem>>;
// Action -> parts.
using ActionParts = std::map<std::string, PartKeyframes>;
// View -> actions.
using ViewActions = std::map<std::string, ActionParts>;
// Animation -> views.
using AnimationMatrices = std::map<std::string, ViewActions>;

class RiggerData {
public:
    // The document with the entries and parts that read; none when the text is not a document.
    static std::optional<RiggerDataDocument> Read(std::string_view text, std::vector<std::string>& outErrors);
    // The document's text (field form); reads back as the same document.
    static std::string Write(const RiggerDataDocument& document);
    // The views of every animation, in the document's order of entries.
    static AnimationViews BuildViews(const RiggerDataDocument& document);

    static std::optional<MatrixDocument> ReadMatrices(std::string_view text, std::string& outError);
    static AnimationMatrices BuildMatrices(const MatrixDocument& document);

    // The name split at "/".
    static std::vector<std::string> SplitName(std::string_view name);
};

}  // namespace VerrinGamePlatform::Animation
