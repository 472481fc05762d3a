// A peer UI library, litehtml, on a document of the same content as the large
// generated menu of lattix_page_bench: its load and layout, and a steady frame
// drawn into a container whose slots only count, with the same fixed metrics
// (8 by 16 pixels a character) and a 640x480 client area. bench/peer_compare.sh
// runs it beside the module's own figures and prints how far ahead they are.
#include <benchmark/benchmark.h>
#include <litehtml/litehtml.h>

#include <cstring>
#include <memory>
#include <string>

#include "bench/large_page.h"

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;
using bench::kIncludes;
constexpr int kControls = static_cast<int>(bench::kControls);

// The module's page in HTML: the same running text with its breaks, one
// control a second item (a button-like span with its comment) and the
// localised phrase where the page has a package token.
std::string MakeDocument() {
  std::string html =
      "<html><head><style>.control{border:1px solid #888;padding:2px}</style></head><body>";
  for (int include = 0; include < kIncludes; ++include) {
    html += "<div class=\"part\">";
    bench::ForEachItem(
        include, [&](const std::string& text) { html += text + "<br>\n"; },
        [&](const std::string& label) {
          html += "<span class=\"control\">" + label + "</span> <!-- " + bench::kControlComment +
                  " -->\n";
        },
        [&] { html += std::string(bench::kPhrase) + " "; });
    html += "</div>\n";
  }
  html += "</body></html>\n";
  return html;
}

// Enough of a user-agent sheet for the tags the document uses.
constexpr char kMasterCss[] =
    "html,body,div{display:block}head,style{display:none}"
    "body{margin:8px}span{display:inline}br{display:block}";

// Fixed metrics; drawing only counts.
class CountingContainer final : public litehtml::document_container {
 public:
  long texts = 0;
  long boxes = 0;

  litehtml::uint_ptr create_font(const char*, int size, int, litehtml::font_style, unsigned int,
                                 litehtml::font_metrics* fm) override {
    if (fm != nullptr) {
      fm->height = 16;
      fm->ascent = 12;
      fm->descent = 4;
      fm->x_height = 8;
      fm->draw_spaces = true;
    }
    return static_cast<litehtml::uint_ptr>(size > 0 ? size : 16);
  }
  void delete_font(litehtml::uint_ptr) override {}
  int text_width(const char* text, litehtml::uint_ptr) override {
    return 8 * static_cast<int>(std::strlen(text));
  }
  void draw_text(litehtml::uint_ptr, const char*, litehtml::uint_ptr, litehtml::web_color,
                 const litehtml::position&) override {
    ++texts;
  }
  int pt_to_px(int pt) const override { return pt * 96 / 72; }
  int get_default_font_size() const override { return 16; }
  const char* get_default_font_name() const override { return "fixed"; }
  void draw_list_marker(litehtml::uint_ptr, const litehtml::list_marker&) override {}
  void load_image(const char*, const char*, bool) override {}
  void get_image_size(const char*, const char*, litehtml::size& sz) override {
    sz.width = 0;
    sz.height = 0;
  }
  void draw_background(litehtml::uint_ptr, const litehtml::background_paint&) override { ++boxes; }
  void draw_borders(litehtml::uint_ptr, const litehtml::borders&, const litehtml::position&,
                    bool) override {
    ++boxes;
  }
  void set_caption(const char*) override {}
  void set_base_url(const char*) override {}
  void link(const std::shared_ptr<litehtml::document>&, const litehtml::element::ptr&) override {}
  void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
  void set_cursor(const char*) override {}
  void transform_text(litehtml::tstring&, litehtml::text_transform) override {}
  void import_css(litehtml::tstring&, const litehtml::tstring&, litehtml::tstring&) override {}
  void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool, bool) override {}
  void del_clip() override {}
  void get_client_rect(litehtml::position& client) const override {
    client.x = 0;
    client.y = 0;
    client.width = kWidth;
    client.height = kHeight;
  }
  std::shared_ptr<litehtml::element> create_element(
      const char*, const litehtml::string_map&,
      const std::shared_ptr<litehtml::document>&) override {
    return nullptr;
  }
  void get_media_features(litehtml::media_features& media) const override {
    media.type = litehtml::media_type_screen;
    media.width = media.device_width = kWidth;
    media.height = media.device_height = kHeight;
    media.color = 8;
    media.monochrome = 0;
    media.color_index = 256;
    media.resolution = 96;
  }
  void get_language(litehtml::tstring& language, litehtml::tstring& culture) const override {
    language = "en";
    culture.clear();
  }
};

// How many control spans the document holds: a load that lost them did not
// measure the page.
int CountControls(const litehtml::element::ptr& element) {
  int found = 0;
  const char* cls = element->get_attr("class");
  if (cls != nullptr && std::strcmp(cls, "control") == 0) {
    ++found;
  }
  for (std::size_t i = 0; i < element->get_children_count(); ++i) {
    found += CountControls(element->get_child(static_cast<int>(i)));
  }
  return found;
}

void BM_PeerLoadAndLayout(benchmark::State& state) {
  const std::string html = MakeDocument();
  litehtml::context context;
  context.load_master_stylesheet(kMasterCss);
  CountingContainer container;
  int height = 0;
  litehtml::document::ptr document;
  for (auto _ : state) {
    document = litehtml::document::createFromUTF8(html.c_str(), &container, &context);
    document->render(kWidth);
    height = document->height();
  }
  if (document == nullptr || height <= kHeight || CountControls(document->root()) != kControls) {
    state.SkipWithError("the document was not laid out with all its controls");
  }
  state.counters["document bytes"] = static_cast<double>(html.size());
  state.counters["controls"] = kControls;
  state.counters["height"] = height;
}
BENCHMARK(BM_PeerLoadAndLayout)->Unit(benchmark::kMicrosecond);

void BM_PeerSteadyFrame(benchmark::State& state) {
  const std::string html = MakeDocument();
  litehtml::context context;
  context.load_master_stylesheet(kMasterCss);
  CountingContainer container;
  const litehtml::document::ptr document =
      litehtml::document::createFromUTF8(html.c_str(), &container, &context);
  document->render(kWidth);
  const litehtml::position clip(0, 0, kWidth, kHeight);
  long frames = 0;
  container.texts = 0;
  for (auto _ : state) {
    document->draw(0, 0, 0, &clip);
    ++frames;
  }
  if (frames == 0 || container.texts == 0) {
    state.SkipWithError("the frame drew no text");
    return;
  }
  state.counters["texts/frame"] =
      static_cast<double>(container.texts) / static_cast<double>(frames);
}
BENCHMARK(BM_PeerSteadyFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
