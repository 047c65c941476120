#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "script/scene_description.h"

// The module of pictures, kavo-pictures.so, beside kavo-tool in the build and in the library
// folder's kavo/ when installed: it draws picture files on Qt's offscreen platform, so that no
// display is needed, from a scene's description alone, and holds nothing of the game. Only a
// picture loads it and with it Qt Gui, Qt SVG and their libraries, which would otherwise take
// longer to load at every start of kavo-tool than most of its commands take to run.

// A picture to draw: its format, and for a PNG file its width in pixels.
struct PictureRequest {
  PictureFormat format = PictureFormat::Png;
  int width = 0;
};

// The module's entry: puts the bytes of each picture file asked for into files, in their order.
using DrawPicturesEntry = void(const SceneDescription& scene,
                               std::span<const PictureRequest> requests,
                               std::vector<std::vector<uint8_t>>& files);
inline constexpr const char* kDrawPicturesEntry = "KavoDrawPictures";
