/*
 * Checks how PictureStore turns a registered name into a decoded picture, and which bytes
 * DecodeImage refuses. The fixture puts a map in place of the disk: a store reads through a
 * callback that looks paths up in `files` and counts the attempts in `reads`, so a test fills
 * `files` before it registers names. The TGA is laid out byte by byte, while the PNG goes through
 * EncodePng, so the PNG cases check writing and reading as a pair.
 */
#include "host/pictures.h"

#include <gtest/gtest.h>

#include <map>

#include "host/raster/png_file.h"

namespace host {
namespace {

// A 2 x 2 true-colour TGA stored bottom row first, as most TGA files are:
// top row red, green; bottom row blue, half-transparent white.
std::string TinyTga() {
  // The 18 header bytes start at zero, so there is no id field and no colour map, and the high
  // bytes of width and height are zero.
  std::string tga(18, '\0');
  tga[2] = 2;   // uncompressed true colour
  tga[12] = 2;  // width
  tga[14] = 2;  // height
  tga[16] = 32;
  tga[17] = 8;  // 8 alpha bits, origin bottom left
  const unsigned char pixels[] = {
      0xff, 0, 0,    0xff, 0xff, 0xff, 0xff, 0x80,  // bottom: blue, white/2 (BGRA)
      0,    0, 0xff, 0xff, 0,    0xff, 0,    0xff,  // top: red, green
  };
  tga.append(reinterpret_cast<const char*>(pixels), sizeof pixels);
  return tga;
}

std::string TinyPng() {
  // Colours are alpha, blue, green, red from the high byte down: opaque red, opaque green, then
  // blue at alpha 0x40.
  Image image(3, 1);
  image.Set(0, 0, 0xff0000ffu);
  image.Set(1, 0, 0xff00ff00u);
  image.Set(2, 0, 0x40ff0000u);
  return EncodePng(image);
}

class PictureStoreTest : public ::testing::Test {
 protected:
  PictureStore Store() {
    return PictureStore([this](std::string_view path) -> std::optional<std::string> {
      // Counted before the lookup, so an attempt at a path that is not in `files` counts too.
      ++reads[std::string(path)];
      const auto found = files.find(std::string(path));
      if (found == files.end()) {
        return std::nullopt;
      }
      return found->second;
    });
  }
  std::map<std::string, std::string> files;
  std::map<std::string, int> reads;
};

TEST_F(PictureStoreTest, ReadsTgaTopRowFirst) {
  files["gfx/tiny.tga"] = TinyTga();
  PictureStore store = Store();
  const int shader = store.Register("gfx/tiny");
  const Image* image = store.Find(shader);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(store.SizeOf(shader), (PictureStore::Size{2, 2}));
  // The file's third pixel, bytes 00 00 ff ff, becomes 0xff0000ff at the top left: the rows are
  // flipped and red moves to the low byte.
  EXPECT_EQ(image->At(0, 0), 0xff0000ffu);
  EXPECT_EQ(image->At(1, 0), 0xff00ff00u);
  EXPECT_EQ(image->At(0, 1), 0xffff0000u);
  EXPECT_EQ(image->At(1, 1), 0x80ffffffu);
}

TEST_F(PictureStoreTest, ReadsPngWithAlpha) {
  files["gfx/bar.png"] = TinyPng();
  PictureStore store = Store();
  const Image* image = store.Find(store.Register("gfx/bar"));
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->width, 3);
  EXPECT_EQ(image->At(2, 0), 0x40ff0000u);
}

TEST_F(PictureStoreTest, TriesTheNameThenEachExtension) {
  files["gfx/a.tga"] = TinyTga();
  files["gfx/b.png"] = TinyPng();
  files["gfx/c"] = TinyPng();
  // Both c and c.tga exist, and the bare name has to win.
  files["gfx/c.tga"] = TinyTga();
  // Bytes that do not decode must not end the search: d.png is still found.
  files["gfx/d.tga"] = "not a picture";
  files["gfx/d.png"] = TinyPng();
  // The dot in the folder name must not be taken for an extension.
  files["gfx.dir/e.png"] = TinyPng();
  struct Case {
    const char* name;
    const char* path;
  };
  const Case cases[] = {
      {"gfx/a", "gfx/a.tga"},     {"gfx/a.tga", "gfx/a.tga"},
      {"gfx/b.tga", "gfx/b.png"}, {"gfx/c", "gfx/c"},
      {"gfx/d", "gfx/d.png"},     {"gfx.dir/e", "gfx.dir/e.png"},
      {"gfx/missing", ""},        {"", ""},
  };
  PictureStore store = Store();
  for (const Case& c : cases) {
    const int shader = store.Register(c.name);
    EXPECT_EQ(store.PathOf(shader), c.path) << c.name;
    EXPECT_EQ(store.Find(shader) != nullptr, *c.path != '\0') << c.name;
  }
}

TEST_F(PictureStoreTest, MissingPicturesHaveNoSizeAndRepeatsReadNothing) {
  files["gfx/bad.tga"] = "truncated";
  PictureStore store = Store();
  const int missing = store.Register("gfx/bad");
  // A name without a picture still gets a number, and the first is 1.
  EXPECT_EQ(missing, 1);
  EXPECT_EQ(store.Find(missing), nullptr);
  EXPECT_EQ(store.SizeOf(missing), (PictureStore::Size{0, 0}));
  EXPECT_EQ(store.Name(missing), "gfx/bad");
  const int before = reads["gfx/bad.tga"];
  EXPECT_EQ(store.Register("gfx/bad"), missing);
  EXPECT_EQ(reads["gfx/bad.tga"], before);
  for (int unknown : {0, -1, 2}) {
    EXPECT_EQ(store.Find(unknown), nullptr);
    EXPECT_EQ(store.SizeOf(unknown), (PictureStore::Size{0, 0}));
    EXPECT_EQ(store.Name(unknown), "");
  }
}

TEST(DecodeImageTest, RefusesWhatIsNoPicture) {
  const std::string png = TinyPng();
  std::string oddDepth = TinyTga();
  oddDepth[16] = 7;
  for (const std::string& bytes :
       {std::string(), std::string("GIF89a"), png.substr(0, png.size() / 2), oddDepth}) {
    EXPECT_FALSE(DecodeImage(bytes).has_value()) << bytes.size();
  }
}

}  // namespace
}  // namespace host
