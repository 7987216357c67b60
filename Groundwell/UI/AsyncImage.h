#pragma once
// Shows on the interface image of its object a sprite loaded by address (see Utilities::AsyncSprite).
// SetSprite releases the held handle; setting the sprite property directly keeps it. An atlas or a
// sprite that is missing fails the load with eng::ArgumentException.
#include <memory>
#include <string>
#include <utility>

#include "Groundwell/Utilities/AsyncSprite.h"
#include "engine/Fwd.h"
#include "engine/Objects/Ref.h"
#include "engine/Tasks/CancelToken.h"
#include "engine/UI/Color.h"

namespace Quorrel::Groundwell::UI {

class AsyncImage : public Utilities::AsyncSprite<eng::Image> {
public:
    AsyncImage() : AsyncSprite("AsyncImage") {}

    // Required; filled with the image on the same object when the component is added.
    eng::Ref<eng::Image> _image;

    // Setting the image's sprite leaves the held handle as it is.
    void set_sprite(std::shared_ptr<eng::Sprite> value) { ShowSprite(std::move(value)); }
    eng::Color color() const;
    void setColor(eng::Color value);
    eng::Image* Image() const;

    // Releases the held handle, then shows the sprite (null clears the picture).
    void SetSprite(std::shared_ptr<eng::Sprite> sprite) override;

    // LoadSpriteFromAtlasAsync started without waiting; failures go to the log.
    void LoadSpriteFromAtlasAsyncVoid(std::string atlasAddressablePath, std::string spriteName,
                                      eng::CancelToken token);

protected:
    void onCreate() override;
    eng::Image* Target() const override { return Image(); }
    void OnSpriteNotInAtlas(const std::string& atlasAddressablePath, const std::string& spriteName,
                            bool atlasFound) override;
};

}  // namespace Quorrel::Groundwell::UI
