#include "game/content/ui/UiArt.h"

#include <cmath>
#include <map>
#include <vector>
#include <stdexcept>
#include <string>

#include "engine/render/Image.h"
#include "engine/ui/Painter.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"

using engine::Image;
using engine::Painter;
using engine::Rect2D;

namespace uiart {
namespace {
struct Art {
    std::unique_ptr<engine::SpriteAtlas> atlas;
};
Art& art() {
    static Art a;
    return a;
}

glm::vec4 rgb(int hex, float a = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, a};
}

// A 9-sliced rounded card with a soft shadow below.
Image card(int size, float radius, const engine::Paint& fill, const glm::vec4& border, float borderWidth, bool shadow) {
    Image img(size, size);
    Painter p(img);
    const float pad = shadow ? 6.0f : 1.0f;
    const Rect2D body{{pad, pad}, {size - pad, size - pad - (shadow ? 4.0f : 0.0f)}};
    if (shadow) p.fillRoundedRect({{pad, pad + 5.0f}, {size - pad, size - pad + 1.0f}}, radius, rgb(0x000000, 0.22f));
    p.fillRoundedRect(body, radius, fill);
    if (borderWidth > 0.0f) p.strokeRoundedRect(body, radius, borderWidth, border);
    return img;
}

Image button(int hexTop, int hexBottom, int hexEdge) {
    Image img(96, 96);
    Painter p(img);
    p.fillRoundedRect({{2, 8}, {94, 94}}, 26.0f, rgb(hexEdge));
    p.fillRoundedRect({{2, 2}, {94, 86}}, 26.0f, engine::Paint::vertical(rgb(hexTop), rgb(hexBottom)));
    p.fillRoundedRect({{10, 8}, {86, 30}}, 12.0f, rgb(0xffffff, 0.28f));
    return img;
}

Image coin(int size) {
    Image img(size, size);
    Painter p(img);
    const glm::vec2 c(size / 2.0f);
    const float r = size / 2.0f - 1.0f;
    p.fillCircle(c + glm::vec2(0, 2), r - 1, rgb(0xb7791f));
    p.fillCircle(c, r - 2, engine::Paint::vertical(rgb(0xffe27a), rgb(0xf5a623)));
    p.fillRing(c, r * 0.72f, r * 0.58f, rgb(0xd48806));
    p.fillRoundedRect({{c.x - r * 0.12f, c.y - r * 0.38f}, {c.x + r * 0.12f, c.y + r * 0.38f}}, r * 0.08f, rgb(0xd48806));
    p.fillEllipse(c + glm::vec2(-r * 0.38f, -r * 0.42f), {r * 0.22f, r * 0.12f}, rgb(0xffffff, 0.55f));
    return img;
}

Image padlock(int size) {
    Image img(size, size);
    Painter p(img);
    const float s = static_cast<float>(size);
    p.fillRing({s * 0.5f, s * 0.42f}, s * 0.26f, s * 0.16f, rgb(0x9aa5b1));
    p.fillRect({{0, s * 0.42f}, {s, s * 0.5f}}, rgb(0, 0));
    p.fillRoundedRect({{s * 0.18f, s * 0.42f}, {s * 0.82f, s * 0.92f}}, s * 0.1f, engine::Paint::vertical(rgb(0xffc53d), rgb(0xd48806)));
    p.fillCircle({s * 0.5f, s * 0.62f}, s * 0.07f, rgb(0x5c3d00));
    p.fillRect({{s * 0.47f, s * 0.62f}, {s * 0.53f, s * 0.78f}}, rgb(0x5c3d00));
    return img;
}

Image circle(int size, const glm::vec4& color) {
    Image img(size, size);
    Painter p(img);
    p.fillCircle(glm::vec2(size / 2.0f), size / 2.0f - 1.0f, color);
    return img;
}

Image ring(int size, float width, const glm::vec4& color) {
    Image img(size, size);
    Painter p(img);
    p.fillRing(glm::vec2(size / 2.0f), size / 2.0f - 1.0f, size / 2.0f - 1.0f - width, color);
    return img;
}

// Icons: simple shapes in white on transparent, tinted by the images that show them.
Image icon(const std::string& kind, int size) {
    Image img(size, size);
    Painter p(img);
    const float s = static_cast<float>(size);
    const glm::vec4 w = rgb(0xffffff);
    if (kind == "speed") {  // a gauge with its needle
        p.fillRing({s * 0.5f, s * 0.58f}, s * 0.42f, s * 0.32f, w);
        p.fillRect({{0, s * 0.66f}, {s, s}}, rgb(0, 0));
        p.blend = engine::BlendMode::Over;
        p.line({s * 0.5f, s * 0.58f}, {s * 0.75f, s * 0.3f}, s * 0.09f, w, engine::LineCap::Round);
        p.fillCircle({s * 0.5f, s * 0.58f}, s * 0.09f, w);
    } else if (kind == "price") {  // a price tag
        p.fillRoundedRect({{s * 0.12f, s * 0.28f}, {s * 0.82f, s * 0.72f}}, s * 0.08f, w);
        p.fillPolygon(std::vector<glm::vec2>{{s * 0.82f, s * 0.28f}, {s * 0.96f, s * 0.5f}, {s * 0.82f, s * 0.72f}}, w);
        p.blend = engine::BlendMode::Erase;
        p.fillCircle({s * 0.78f, s * 0.5f}, s * 0.06f, w);
    } else if (kind == "upgrade") {  // an arrow up
        p.fillPolygon(std::vector<glm::vec2>{{s * 0.5f, s * 0.1f}, {s * 0.88f, s * 0.5f}, {s * 0.64f, s * 0.5f}, {s * 0.64f, s * 0.9f},
                   {s * 0.36f, s * 0.9f}, {s * 0.36f, s * 0.5f}, {s * 0.12f, s * 0.5f}},
                  w);
    } else if (kind == "sound") {  // a speaker
        p.fillPolygon(std::vector<glm::vec2>{{s * 0.12f, s * 0.38f}, {s * 0.32f, s * 0.38f}, {s * 0.55f, s * 0.16f}, {s * 0.55f, s * 0.84f},
                   {s * 0.32f, s * 0.62f}, {s * 0.12f, s * 0.62f}},
                  w);
        p.strokeCircle({s * 0.55f, s * 0.5f}, s * 0.22f, s * 0.07f, w);
        p.strokeCircle({s * 0.55f, s * 0.5f}, s * 0.36f, s * 0.07f, w);
        p.blend = engine::BlendMode::Erase;
        p.fillRect({{0, 0}, {s * 0.56f, s}}, w);
        p.blend = engine::BlendMode::Over;
        p.fillPolygon(std::vector<glm::vec2>{{s * 0.12f, s * 0.38f}, {s * 0.32f, s * 0.38f}, {s * 0.55f, s * 0.16f}, {s * 0.55f, s * 0.84f},
                   {s * 0.32f, s * 0.62f}, {s * 0.12f, s * 0.62f}},
                  w);
    } else if (kind == "vibrate") {  // a phone with motion marks
        p.strokeRoundedRect({{s * 0.32f, s * 0.12f}, {s * 0.68f, s * 0.88f}}, s * 0.08f, s * 0.08f, w);
        for (float x : {0.14f, 0.86f}) p.line({s * x, s * 0.34f}, {s * x, s * 0.66f}, s * 0.07f, w, engine::LineCap::Round);
    } else if (kind == "off") {  // the stroke over a disabled icon
        p.line({s * 0.12f, s * 0.88f}, {s * 0.88f, s * 0.12f}, s * 0.11f, rgb(0xff4d4f), engine::LineCap::Round);
    } else if (kind == "wash") {  // drops
        p.fillCircle({s * 0.42f, s * 0.6f}, s * 0.24f, w);
        p.fillPolygon(std::vector<glm::vec2>{{s * 0.42f, s * 0.1f}, {s * 0.63f, s * 0.5f}, {s * 0.21f, s * 0.5f}}, w);
        p.fillCircle({s * 0.76f, s * 0.34f}, s * 0.1f, w);
    } else if (kind == "gas") {  // a fuel pump
        p.fillRoundedRect({{s * 0.18f, s * 0.14f}, {s * 0.6f, s * 0.88f}}, s * 0.06f, w);
        p.blend = engine::BlendMode::Erase;
        p.fillRect({{s * 0.26f, s * 0.24f}, {s * 0.52f, s * 0.44f}}, w);
        p.blend = engine::BlendMode::Over;
        p.line({s * 0.6f, s * 0.3f}, {s * 0.8f, s * 0.44f}, s * 0.07f, w, engine::LineCap::Round);
        p.line({s * 0.8f, s * 0.44f}, {s * 0.8f, s * 0.72f}, s * 0.07f, w, engine::LineCap::Round);
    } else if (kind == "star") {
        std::vector<glm::vec2> pts;
        for (int i = 0; i < 10; ++i) {
            const float a = static_cast<float>(i) * 3.14159265f / 5.0f - 3.14159265f / 2.0f;
            const float r = (i % 2 == 0 ? 0.48f : 0.2f) * s;
            pts.push_back({s * 0.5f + r * std::cos(a), s * 0.52f + r * std::sin(a)});
        }
        p.fillPolygon(pts, w);
    } else if (kind == "levelup") {
        p.fillPolygon(std::vector<glm::vec2>{{s * 0.5f, s * 0.08f}, {s * 0.9f, s * 0.52f}, {s * 0.66f, s * 0.52f}, {s * 0.66f, s * 0.92f},
                   {s * 0.34f, s * 0.92f}, {s * 0.34f, s * 0.52f}, {s * 0.1f, s * 0.52f}},
                  rgb(0xffe066));
    }
    return img;
}

Image flag(int country) {
    Image img(96, 64);
    Painter p(img);
    const Rect2D all{{0, 0}, {96, 64}};
    switch (country) {
        case 0:  // stripes and a blue canton with stars
            for (int i = 0; i < 7; ++i)
                p.fillRect({{0, i * 64.0f / 7}, {96, (i + 0.5f) * 64.0f / 7 + 0.5f}}, rgb(0xc8102e));
            p.fillRect({{0, 0}, {40, 34}}, rgb(0x012169));
            for (int y = 0; y < 3; ++y)
                for (int x = 0; x < 4; ++x) p.fillCircle({6.0f + x * 9.5f, 6.0f + y * 10.5f}, 2.0f, rgb(0xffffff));
            break;
        case 1:  // red with golden stars
            p.fillRect(all, rgb(0xde2910));
            p.fillCircle({18, 18}, 8, rgb(0xffde00));
            for (int i = 0; i < 4; ++i) p.fillCircle({34.0f + (i % 2) * 4.0f, 8.0f + i * 7.0f}, 3, rgb(0xffde00));
            break;
        case 2:  // blue with a cross of stars
            p.fillRect(all, rgb(0x012169));
            p.fillRect({{0, 14}, {44, 20}}, rgb(0xffffff));
            p.fillRect({{19, 0}, {25, 34}}, rgb(0xffffff));
            p.fillRect({{0, 15.5f}, {44, 18.5f}}, rgb(0xc8102e));
            p.fillRect({{20.5f, 0}, {23.5f, 34}}, rgb(0xc8102e));
            for (glm::vec2 st : {glm::vec2(70, 16), glm::vec2(82, 30), glm::vec2(70, 48), glm::vec2(58, 32), glm::vec2(24, 50)})
                p.fillCircle(st, 3.2f, rgb(0xffffff));
            break;
        default:  // white with a red disc
            p.fillRect(all, rgb(0xffffff));
            p.fillCircle({48, 32}, 18, rgb(0xbc002d));
            break;
    }
    p.strokeRoundedRect(all, 6.0f, 2.0f, rgb(0x000000, 0.2f));
    return img;
}

void add(const std::string& name, const Image& image, float border = 0.0f) {
    art().atlas->add(name, image, engine::SpriteBorder::uniform(border));
}
}  // namespace

void Build() {
    if (art().atlas) return;
    art().atlas = std::make_unique<engine::SpriteAtlas>(2048, 2);
    add("card", card(96, 26.0f, rgb(0xffffff), rgb(0xd9e2ec), 3.0f, true), 32.0f);
    add("card_blue", card(96, 26.0f, engine::Paint::vertical(rgb(0x4dabf7), rgb(0x1c7ed6)), rgb(0x1864ab), 3.0f, true), 32.0f);
    add("panel", card(96, 30.0f, engine::Paint::vertical(rgb(0xf8fbff), rgb(0xe3ecf7)), rgb(0xb8c7da), 3.0f, false), 34.0f);
    add("topbar", card(96, 0.0f, engine::Paint::vertical(rgb(0x3b82f6, 0.95f), rgb(0x2563eb, 0.95f)), rgb(0, 0), 0.0f, false), 8.0f);
    add("pill", card(64, 30.0f, rgb(0x102a43, 0.55f), rgb(0, 0), 0.0f, false), 30.0f);
    add("button_green", button(0x69db7c, 0x2f9e44, 0x237032), 34.0f);
    add("button_orange", button(0xffc078, 0xf76707, 0xb84d05), 34.0f);
    add("button_blue", button(0x74c0fc, 0x1c7ed6, 0x1864ab), 34.0f);
    add("button_gray", button(0xced4da, 0x868e96, 0x495057), 34.0f);
    add("tab", card(96, 24.0f, rgb(0x1e3a5f, 0.85f), rgb(0, 0), 0.0f, false), 30.0f);
    add("tab_selected", card(96, 24.0f, engine::Paint::vertical(rgb(0xfff3bf), rgb(0xffd43b)), rgb(0xf08c00), 3.0f, false), 30.0f);
    add("mask", card(96, 26.0f, rgb(0x495057, 0.45f), rgb(0, 0), 0.0f, false), 32.0f);
    add("progress_back", card(64, 16.0f, rgb(0x0b1e33, 0.6f), rgb(0, 0), 0.0f, false), 18.0f);
    add("progress_fill", card(64, 16.0f, engine::Paint::vertical(rgb(0x8ce99a), rgb(0x37b24d)), rgb(0, 0), 0.0f, false), 18.0f);
    add("coin", coin(96));
    add("padlock", padlock(96));
    add("circle", circle(96, rgb(0xffffff)));
    add("ring", ring(128, 14.0f, rgb(0xffffff)));
    {
        Image back(128, 128);
        Painter p(back);
        p.fillCircle({64, 64}, 62, rgb(0x102a43, 0.55f));
        p.fillRing({64, 64}, 62, 50, rgb(0xffffff, 0.35f));
        add("ring_back", back);
    }
    add("ring_fill", ring(128, 12.0f, rgb(0xffffff)));
    add("round_button", circle(96, rgb(0x1c3d5a, 0.75f)));
    for (const char* kind : {"speed", "price", "upgrade", "sound", "vibrate", "off", "wash", "gas", "star", "levelup"})
        add(std::string("icon_") + kind, icon(kind, 96));
    for (int c = 0; c < 4; ++c) add("flag" + std::to_string(c), flag(c));
}

std::shared_ptr<const engine::Sprite> Get(std::string_view name) {
    Build();
    auto s = art().atlas->find(name);
    if (!s) throw std::out_of_range("no sprite named " + std::string(name));
    return s;
}

void Reset() { art().atlas.reset(); }

}  // namespace uiart
