#pragma once
// Graphics that show a picture. An Image shows a sprite (or plain colour without one):
// stretched over its rectangle (Simple), with the sprite's borders kept unscaled and the
// middle stretched (Sliced), or partly, by a fill amount (Filled): horizontally,
// vertically or radially over 90, 180 or 360 degrees, from a chosen origin. A RawImage
// shows a whole texture (or a part of it, its uvRect).

#include "engine/core/object.h"
#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"
#include "engine/ui/ui_texture.h"

namespace engine {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

// Fill origins by method. Horizontal: Left 0, Right 1. Vertical: Bottom 0, Top 1.
// Radial90: the corner BottomLeft 0, TopLeft 1, TopRight 2, BottomRight 3. Radial180 and
// Radial360: the edge Bottom 0, Left 1, Top 2, Right 3 (Radial360 turns about the centre,
// starting towards that edge).

class Image : public Graphic {
public:
    static void RegisterFields();

    Sprite* sprite() const { return sprite_.Get(); }
    void SetSprite(Sprite* sprite) { sprite_ = sprite; }
    ImageType type() const { return type_; }
    void SetType(ImageType type) { type_ = type; }
    bool fillCenter() const { return fillCenter_; }
    void SetFillCenter(bool fill) { fillCenter_ = fill; }
    // Sprite pixels per canvas unit for the borders of a sliced image; std::invalid_argument
    // unless positive.
    float pixelsPerUnitMultiplier() const { return pixelsPerUnit_; }
    void SetPixelsPerUnitMultiplier(float value);

    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod method) { fillMethod_ = method; }
    int fillOrigin() const { return fillOrigin_; }
    // std::out_of_range outside the method's origins (0..1 for Horizontal and Vertical, 0..3
    // for the radial methods).
    void SetFillOrigin(int origin);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);  // clamped to 0..1
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool clockwise) { fillClockwise_ = clockwise; }

    void Populate(UiGeometry& out, const Rect& rect) const override;

private:
    const UiTexture& Texture() const;
    Rect SpriteUv() const;
    void PopulateSliced(UiGeometry& out, const Rect& rect) const;
    void PopulateFilled(UiGeometry& out, const Rect& rect) const;

    Ref<Sprite> sprite_;
    ImageType type_ = ImageType::Simple;
    bool fillCenter_ = true;
    float pixelsPerUnit_ = 1;
    FillMethod fillMethod_ = FillMethod::Horizontal;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
};

class RawImage : public Graphic {
public:
    static void RegisterFields();

    UiTexture* texture() const { return texture_.Get(); }
    void SetTexture(UiTexture* texture) { texture_ = texture; }
    // The part of the texture shown, in texture coordinates (0..1).
    const Rect& uvRect() const { return uvRect_; }
    void SetUvRect(const Rect& uv) { uvRect_ = uv; }

    void Populate(UiGeometry& out, const Rect& rect) const override;

private:
    Ref<UiTexture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace engine
