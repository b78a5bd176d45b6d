// Draws through a real GL context (SDL's offscreen driver needs no display) and checks pixels.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>

#include <cstdlib>
#include <memory>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/platform/Window.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList2D.h"
#include "engine/render/Image.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/gl/GlBackend.h"
#include "engine/render/gl/GlProgram.h"
#include "engine/time/Time.h"

using namespace engine;

// The software GL driver keeps JIT and pipeline allocations to the end of the process; they are
// its own, not the renderer's.
extern "C" const char* __lsan_default_suppressions() {
    // LeakSanitizer finds this function by its C name, hence the extern "C", and reads one rule
    // per line. A leak is dropped when a module or function in its allocation stack matches the
    // text after "leak:". Without the sanitizer it is an ordinary function that nobody calls.
    return "leak:swrast_dri.so\nleak:libLLVM\n";
}

namespace {
const glm::vec4 kClear{0.2f, 0.4f, 0.6f, 1.0f};
// kClear in bytes: 0.2 * 255 = 51, 0.4 * 255 = 102 and 0.6 * 255 = 153.
const glm::u8vec4 kClearPixel{51, 102, 153, 255};
const glm::vec4 kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1}, kGreen{0, 1, 0, 1};

// Compares all four channels, alpha included. The default tolerance of 2 steps out of 255 takes up
// rounding on the way from float colours to bytes.
bool near(glm::u8vec4 a, glm::u8vec4 b, int tolerance = 2) {
    for (int i = 0; i < 4; ++i)
        if (std::abs(int(a[i]) - int(b[i])) > tolerance) return false;
    return true;
}
// Plain mean of red, green and blue, with alpha left out. The clear colour comes to (51 + 102 +
// 153) / 3 = 102.
float brightness(glm::u8vec4 p) {
    return (float(p.r) + float(p.g) + float(p.b)) / 3.0f;
}

// Opens one window and one backend for the whole suite and gives each test a new Scene. The
// backend therefore carries its caches and its frame count from test to test, and a test that
// needs a first frame must create a backend of its own.
class GlBackendTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // The last argument 0 keeps a value already set in the environment, so another video
        // driver can be chosen from outside. It has to be set before the window is created.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        Window::Options options;
        options.title = "render test";
        options.vsync = false;
        window_ = Window::create(options, &reason_);
        // A failure here is not reported at once: backend_ stays null, reason_ keeps the message,
        // and SetUp() skips each test with it.
        if (window_) backend_ = GlBackend::create(&reason_);
    }
    static void TearDownTestSuite() {
        // The backend goes first, while the GL context that its objects belong to still exists.
        backend_.reset();
        // The window, and with it the GL driver, stays loaded until the process ends: unloading
        // the driver leaves a few of its own allocations behind, which the leak checker would
        // blame on this test.
        keptWindow_ = window_.release();
    }
    void SetUp() override {
        // The skip returns from SetUp() at once, which keeps the lines below from using a null
        // window, and the test body does not run. TearDown() still does, and resetting an empty
        // scene is harmless.
        if (!backend_) GTEST_SKIP() << "no GL context: " << reason_;
        Time::reset();
        Screen::setSize(window_->width(), window_->height());
        scene = std::make_unique<Scene>();
    }
    void TearDown() override { scene.reset(); }

    // An orthographicSize of 5 makes the picture 10 units tall. On the 540 x 960 screen one unit
    // is then 96 pixels and the centre is at (270, 480), and the pixel positions in the tests are
    // worked out from that. A view from straight above shows +z at the top.
    Camera* addCamera(const glm::vec3& position, const glm::vec3& euler = {},
                      RenderTarget* target = nullptr) {
        Camera* cam = scene->createObject("cam")->addComponent<Camera>();
        cam->transform().setPosition(position);
        cam->transform().setLocalEulerAngles(euler);
        cam->orthographicSize = 5.0f;
        cam->clearColor = kClear;
        cam->target = target;
        return cam;
    }
    // Unlit by default, so a material's colour reaches the screen unchanged and can be compared
    // exactly. Lit materials are checked against ranges or against each other.
    static std::shared_ptr<const Material> material(const glm::vec4& color, bool unlit = true,
                                                    bool transparent = false, bool doubleSided = false) {
        auto m = std::make_shared<Material>();
        m->color = color;
        m->unlit = unlit;
        m->transparent = transparent;
        m->doubleSided = doubleSided;
        return m;
    }
    MeshRenderer* add(std::shared_ptr<const Mesh> mesh, std::shared_ptr<const Material> mat,
                      const glm::vec3& pos = {}, const glm::vec3& euler = {},
                      const glm::vec3& scale = glm::vec3(1.0f)) {
        GameObject* obj = scene->createObject("thing");
        obj->transform().setPosition(pos);
        obj->transform().setLocalEulerAngles(euler);
        obj->transform().setLocalScale(scale);
        return obj->addComponent<MeshRenderer>(std::move(mesh), std::move(mat));
    }
    static std::shared_ptr<const Mesh> box(const glm::vec3& size = glm::vec3(2.0f)) {
        Mesh m;
        MeshBuilder(m).box(size, glm::vec4(1.0f));
        return MeshBuilder::share(std::move(m));
    }
    // A flat square in the xy plane whose front faces -z, towards a camera at negative z.
    static std::shared_ptr<const Mesh> quad(float size = 4.0f) {
        Mesh m;
        MeshBuilder(m).quad({size, size}, glm::vec4(1.0f));
        return MeshBuilder::share(std::move(m));
    }
    // Renders and reads the screen; pixel() takes positions from the bottom-left.
    Image draw(const DrawList2D* ui = nullptr) {
        backend_->renderFrame(*scene, ui);
        Image out;
        // EXPECT and not ASSERT, since ASSERT returns without a value and so cannot be used in a
        // function that returns an Image. After a failure the caller still gets out, possibly
        // empty.
        EXPECT_TRUE(backend_->readScreen(out));
        return out;
    }
    // Image rows count from the top, so y is flipped: y = 0 reads the last row, height - 1.
    static glm::u8vec4 pixel(const Image& img, int x, int y) { return img.pixel(x, img.height() - 1 - y); }
    static glm::u8vec4 centre(const Image& img) { return pixel(img, img.width() / 2, img.height() / 2); }

    static inline std::unique_ptr<Window> window_;
    static inline Window* keptWindow_ = nullptr;
    static inline std::unique_ptr<GlBackend> backend_;
    static inline std::string reason_;
    // Held by pointer so that a test can swap in an empty scene halfway, as the loops over several
    // cases do.
    std::unique_ptr<Scene> scene;
};
}  // namespace

TEST_F(GlBackendTest, RedBoxShowsAtTheCentreWithTheClearColourAround) {
    addCamera({0, 0, -10});
    add(box(), material(kRed, false));
    const Image img = draw();
    ASSERT_EQ(img.width(), Screen::width());
    const glm::u8vec4 c = centre(img);
    // The box is lit, so its exact red depends on the light. The test asks for a clearly red
    // pixel, with green and blue each under a third of the red.
    EXPECT_GT(c.r, 120);
    EXPECT_LT(c.g, c.r / 3);
    EXPECT_LT(c.b, c.r / 3);
    EXPECT_TRUE(near(pixel(img, 0, 0), kClearPixel));
    EXPECT_TRUE(near(pixel(img, img.width() - 1, img.height() - 1), kClearPixel));
}

TEST_F(GlBackendTest, SolidsShowFromEverySideSingleSidedQuadsFromTheFrontOnly) {
    struct Case {
        const char* name;
        glm::vec3 cameraPosition, cameraEuler;
        bool quadShows;
    };
    // Each camera stands 10 units from the origin and looks at it. The quad has its front to the
    // first camera, its back to the second and its edge to the other two, so it shows in the first
    // case alone.
    const Case cases[] = {
        {"from -z", {0, 0, -10}, {0, 0, 0}, true},
        {"from +z", {0, 0, 10}, {0, 180, 0}, false},
        {"from above", {0, 10, 0}, {90, 0, 0}, false},
        {"from below", {0, -10, 0}, {-90, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A scale of -1 on one axis mirrors the mesh and reverses the winding of its triangles. If
        // the renderer did not allow for that, the box would lose its near faces and show the
        // inside of the far ones.
        for (const glm::vec3 scale : {glm::vec3(1.0f), glm::vec3(-1.0f, 1.0f, 1.0f)}) {
            scene = std::make_unique<Scene>();
            addCamera(c.cameraPosition, c.cameraEuler);
            add(box(), material(kRed), {}, {}, scale);
            EXPECT_TRUE(near(centre(draw()), {255, 0, 0, 255})) << "box scaled " << scale.x;
        }
        scene = std::make_unique<Scene>();
        addCamera(c.cameraPosition, c.cameraEuler);
        add(quad(), material(kGreen));
        EXPECT_EQ(near(centre(draw()), {0, 255, 0, 255}), c.quadShows);
        scene = std::make_unique<Scene>();
        addCamera(c.cameraPosition, c.cameraEuler);
        add(quad(), material(kGreen, true, false, true));
        // From above and below even a double-sided quad is seen edge-on and covers no pixels, so
        // only the two views along z are checked.
        if (c.cameraEuler.x == 0.0f) {
            EXPECT_TRUE(near(centre(draw()), {0, 255, 0, 255})) << "double-sided";
        }
    }
}

TEST_F(GlBackendTest, CameraWithARenderTargetFillsItsPixels) {
    backend_->renderFrame(*scene, nullptr);  // past the first frame, which draws the screen alone
    RenderTarget portrait(256, 256);
    addCamera({0, 0, -10}, {}, &portrait);
    add(box(), material(kRed));
    const Image screen = draw();
    EXPECT_EQ(portrait.renderedFrames(), 1u);
    const Image& px = portrait.pixels();
    ASSERT_EQ(px.width(), 256);
    EXPECT_TRUE(near(px.pixel(128, 128), {255, 0, 0, 255}));
    EXPECT_TRUE(near(px.pixel(0, 0), kClearPixel));
    EXPECT_TRUE(near(px.pixel(255, 255), kClearPixel));
    EXPECT_TRUE(near(centre(screen), {0, 0, 0, 255}));  // no camera draws to the screen
    // px refers to the target's live image, so the old version has to be kept by value before the
    // next draw changes it.
    const std::uint64_t version = px.version();
    draw();
    EXPECT_EQ(portrait.renderedFrames(), 2u);
    EXPECT_NE(px.version(), version);  // textures made from it refresh
}

TEST_F(GlBackendTest, FirstFrameDrawsTheScreenAloneAndTargetsFromTheSecondWithSmoothEdges) {
    std::string error;
    // The suite's backend may have drawn frames already, so the first-frame rule needs a new one.
    auto fresh = GlBackend::create(&error);
    ASSERT_TRUE(fresh) << error;
    RenderTarget portrait(64, 64);
    addCamera({0, 0, -10}, {}, &portrait);
    addCamera({0, 0, -10});
    // Turned by 30 degrees about z, so that the outline runs across the pixel grid and gives
    // partly covered pixels. An upright box could line up with the pixels and have none.
    add(box(), material(kRed), {}, {0, 0, 30});
    fresh->renderFrame(*scene, nullptr);
    Image screen;
    ASSERT_TRUE(fresh->readScreen(screen));
    EXPECT_TRUE(near(centre(screen), {255, 0, 0, 255}));
    EXPECT_EQ(portrait.renderedFrames(), 0u);
    fresh->renderFrame(*scene, nullptr);
    ASSERT_EQ(portrait.renderedFrames(), 1u);
    // The target is multisampled: along the slanted edges some pixels are part red, the samples
    // averaged, not one of them taken.
    int partRed = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const glm::u8vec4 p = portrait.pixels().pixel(x, y);
            // A pixel counts when its blue is more than 20 steps away from both pure colours, 0
            // and 153. The bool adds 0 or 1.
            partRed += p.b > 20 && p.b < 133;  // the clear colour has 153 of blue, red none
        }
    // One unit is 6.4 pixels in this target, so the box has sides of about 13 pixels and an
    // outline of about 51. More than 8 blended pixels is a modest demand on that.
    EXPECT_GT(partRed, 8);
    EXPECT_TRUE(near(portrait.pixels().pixel(32, 32), {255, 0, 0, 255}));
}

TEST_F(GlBackendTest, InterfaceQuadsLandWherePlacedFromTheBottomLeft) {
    Image tex(2, 2);  // top row red, green; bottom row blue, white
    // Without filtering each texel fills a quarter of the quad with its pure colour, and the
    // probes need not avoid blended zones.
    tex.linearFilter = false;
    tex.setPixel(0, 0, {255, 0, 0, 255});
    tex.setPixel(1, 0, {0, 255, 0, 255});
    tex.setPixel(0, 1, {0, 0, 255, 255});
    tex.setPixel(1, 1, {255, 255, 255, 255});
    tex.markChanged();
    DrawList2D ui;
    // Corners go round from the bottom-left. Positions grow upwards while v grows downwards from
    // the image's top row, so the bottom corners carry v = 1.
    const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const glm::vec2 green[4] = {{100, 300}, {200, 300}, {200, 400}, {100, 400}};
    ui.addQuad(nullptr, green, uv, kGreen);  // plain, next to a textured quad
    const glm::vec2 textured[4] = {{300, 600}, {400, 600}, {400, 700}, {300, 700}};
    ui.addQuad(&tex, textured, uv, glm::vec4(1.0f));
    // Covers the whole screen, so only the clip rectangle limits what turns blue. Of the probes
    // below, (20, 30) lies inside it, (50, 30) to its right and (20, 60) above it.
    const glm::vec2 whole[4] = {{0, 0}, {540, 0}, {540, 960}, {0, 960}};
    const ClipRect clip{{10, 20}, {30, 40}};
    ui.addQuad(nullptr, whole, uv, kBlue, &clip);

    const Image img = draw(&ui);
    EXPECT_TRUE(near(pixel(img, 150, 350), {0, 255, 0, 255}));
    // The mirror image of the probe before: green here would mean that the interface is drawn
    // upside down.
    EXPECT_TRUE(near(pixel(img, 150, 960 - 350), {0, 0, 0, 255}));
    EXPECT_TRUE(near(pixel(img, 250, 350), {0, 0, 0, 255}));
    EXPECT_TRUE(near(pixel(img, 20, 30), {0, 0, 255, 255}));
    EXPECT_TRUE(near(pixel(img, 50, 30), {0, 0, 0, 255}));
    EXPECT_TRUE(near(pixel(img, 20, 60), {0, 0, 0, 255}));
    // The textured quad spans 300 to 400 across and 600 to 700 up, so (325, 675) falls in its
    // upper left quarter, the texel at (0, 0).
    EXPECT_TRUE(near(pixel(img, 325, 675), {255, 0, 0, 255}));  // the image's top-left stays top-left
    EXPECT_TRUE(near(pixel(img, 375, 675), {0, 255, 0, 255}));
    EXPECT_TRUE(near(pixel(img, 325, 625), {0, 0, 255, 255}));
}

TEST_F(GlBackendTest, TransparentMeshesBlendOverWhatIsBehindInEitherOrder) {
    // The glass is added before the box in one round and after it in the other. The picture must
    // come out the same, which shows that order of creation plays no part.
    for (bool glassFirst : {true, false}) {
        SCOPED_TRACE(glassFirst);
        scene = std::make_unique<Scene>();
        addCamera({0, 0, -10});
        if (glassFirst) add(quad(), material({1, 0, 0, 0.5f}, true, true), {0, 0, -2});
        add(box(), material(kBlue), {0, 0, 2});
        add(quad(1.0f), material({0, 1, 0, 0.5f}, true, true), {0, 0, -3});  // nearest, drawn last
        if (!glassFirst) add(quad(), material({1, 0, 0, 0.5f}, true, true), {0, 0, -2});
        const Image img = draw();
        // 60 pixels are 0.6 units: outside the small green pane, which ends at 0.5, but still on
        // the box and under the red glass. Half red over blue gives (128, 0, 128).
        EXPECT_TRUE(near(pixel(img, 270 + 60, 480), {128, 0, 128, 255}, 3));
        // At the centre the green pane lies over that purple as well: half of (128, 0, 128) plus
        // half of full green is (64, 128, 64). Drawing the green before the red would leave red
        // the stronger of the two.
        EXPECT_TRUE(near(centre(img), {64, 128, 64, 255}, 3));
    }
}

TEST_F(GlBackendTest, RenderersSharingAMeshKeepTheirOwnLookAndWinding) {
    addCamera({0, 0, -10});
    const auto mesh = box({1, 1, 1});
    const auto shared = material(glm::vec4(1.0f));
    MeshRenderer* red = add(mesh, shared, {-2, 0, 0});
    // material() gives this renderer its own copy, so the mesh and material it shares with the
    // other two keep their white.
    red->material().color = kRed;
    add(mesh, shared, {0, 0, 0}, {}, {-1, 1, 1});  // mirrored: white
    MeshRenderer* blue = add(mesh, shared, {2, 0, 0});
    blue->material().color = kBlue;
    const Image img = draw();
    // 192 pixels are the 2 units by which the outer boxes are moved. The mirrored box in the
    // middle needs the opposite winding from its neighbours, although all three use one mesh.
    EXPECT_TRUE(near(pixel(img, 270 - 192, 480), {255, 0, 0, 255}));
    EXPECT_TRUE(near(centre(img), {255, 255, 255, 255}));
    EXPECT_TRUE(near(pixel(img, 270 + 192, 480), {0, 0, 255, 255}));
}

TEST_F(GlBackendTest, PerspectiveCamerasSeeLitMeshes) {
    Camera* cam = addCamera({0, 0, -10});
    cam->projection = Camera::Projection::Perspective;
    add(box(), material(kRed, false));
    const Image img = draw();
    EXPECT_GT(centre(img).r, 120);
    EXPECT_LT(centre(img).g, 40);
    // The corner must stay clear: under perspective too, the box may not fill the picture.
    EXPECT_TRUE(near(pixel(img, 0, 0), kClearPixel));
}

TEST_F(GlBackendTest, MeshesWithIndicesPastTheirVerticesDrawNothing) {
    addCamera({0, 0, -10});
    auto broken = std::make_shared<Mesh>();
    MeshBuilder(*broken).box({2, 2, 2}, kRed);
    // One index far past the last vertex, and two valid ones to complete the triangle. The box's
    // own triangles are still good, but the test expects the mesh to be left out as a whole.
    broken->indices.push_back(100000);
    broken->indices.push_back(0);
    broken->indices.push_back(1);
    add(broken, material(glm::vec4(1.0f)));
    EXPECT_TRUE(near(centre(draw()), kClearPixel));
}

TEST_F(GlBackendTest, NearerSurfacesHideFartherOnes) {
    addCamera({0, 0, -10});
    add(quad(1.0f), material(kGreen), {0, 0, -1});
    add(box(), material(kRed));
    EXPECT_TRUE(near(centre(draw()), {0, 255, 0, 255}));
}

TEST_F(GlBackendTest, ShadowsDarkenTheGroundBehindACaster) {
    addCamera({0, 20, 0}, {90, 0, 0});
    Light* sun = scene->createObject("sun")->addComponent<Light>();
    sun->transform().setLocalEulerAngles({60, 0, 0});  // falls towards +z
    Mesh ground;
    MeshBuilder(ground).plane({40, 40}, glm::vec4(1.0f));
    // The ground casts no shadow, so the only darkening to be found on it comes from the box.
    add(MeshBuilder::share(std::move(ground)), material({0.8f, 0.8f, 0.8f, 1}, false))->castShadow = false;
    add(box({1, 1, 1}), material({0.8f, 0.8f, 0.8f, 1}, false), {0, 3, 0});
    // The screen's up is +z: the shadow lies above the box in the picture.
    const float shadowRow = 480.0f + 3.0f / std::tan(glm::radians(60.0f)) / 5.0f * 480.0f;
    // The sun stands at 60 degrees and the box 3 units up, so its shadow is shifted by 3 / tan(60)
    // = 1.73 units, or 166 pixels, to row 646. The box itself ends at row 480 + 48 = 528 and does
    // not cover the probe.
    Image img = draw();
    const float shaded = brightness(pixel(img, 270, static_cast<int>(shadowRow)));
    // Row 150 is 3.4 units on the other side of the box, away from the shadow, and serves as the
    // lit reference.
    const float open = brightness(pixel(img, 270, 150));
    EXPECT_LT(shaded, open * 0.85f);
    sun->shadows = false;
    img = draw();
    // With shadows off the same pixel must match the open ground, which proves that the darkening
    // above was the shadow and nothing else.
    EXPECT_NEAR(brightness(pixel(img, 270, static_cast<int>(shadowRow))), open, 2.0f);
}

TEST_F(GlBackendTest, ParticlesDrawAsSoftSprites) {
    addCamera({0, 0, -10});
    ParticleEmitter* fx = scene->createObject("foam")->addComponent<ParticleEmitter>();
    fx->emissionRate = 0.0f;
    fx->startSpeed = 0.0f;
    fx->startSize = fx->endSize = 3.0f;
    fx->fadeIn = 0.0f;
    fx->startColor = fx->endColor = {1, 1, 1, 1};
    fx->burst(10);
    const Image img = draw();
    // The clear colour has a brightness of 102, so the white sprites have to lift the centre above
    // 162.
    EXPECT_GT(brightness(centre(img)), brightness(kClearPixel) + 60.0f);
    // 1.7 units off the centre along the diagonal: inside the 3-unit quads, outside their round sprite.
    EXPECT_TRUE(near(pixel(img, 270 + 115, 480 + 115), kClearPixel));
}

TEST_F(GlBackendTest, EditedMeshesAreUploadedAgain) {
    addCamera({0, 0, -10});
    auto mesh = std::make_shared<Mesh>();
    MeshBuilder(*mesh).box({2, 2, 2}, kRed);
    // The material is white, so the picture shows the vertex colours, which are what the test
    // edits.
    add(mesh, material(glm::vec4(1.0f)));
    EXPECT_TRUE(near(centre(draw()), {255, 0, 0, 255}));
    for (glm::vec4& c : mesh->colors) c = kBlue;
    // The colours were changed in place, in the same Mesh object. markChanged() is what tells the
    // backend that its GPU copy is out of date.
    mesh->markChanged();
    EXPECT_TRUE(near(centre(draw()), {0, 0, 255, 255}));
}

TEST_F(GlBackendTest, GpuCopiesOfDiscardedMeshesAndImagesAreFreed) {
    RenderTarget small(16, 16);
    addCamera({0, 0, -10}, {}, &small);
    MeshRenderer* r = add(box(), material(kRed));
    const glm::vec2 uv[4] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
    const glm::vec2 corners[4] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    for (int frame = 0; frame < 800; ++frame) {
        // The renderer was the last owner of the previous mesh, so this assignment frees it.
        r->mesh = box();  // a new mesh every frame, the old one freed
        // Declared before ui and alive until renderFrame() returns, because the draw list refers
        // to the image by address.
        Image icon(4, 4);
        DrawList2D ui;
        ui.addQuad(&icon, corners, uv, glm::vec4(1.0f));
        backend_->renderFrame(*scene, &ui);
    }
    // The limit of 400 leaves the backend free to clean up late, but 800 frames with a new mesh in
    // each would pass it if nothing were freed.
    EXPECT_LT(backend_->cachedMeshes(), 400u);
    EXPECT_LT(backend_->cachedTextures(), 400u);
    // One unit is 1.6 pixels in this target, so the box covers about 6.4 to 9.6 and pixel 8 is
    // inside. Red here shows that the mesh in use survived the cleaning up.
    EXPECT_TRUE(near(small.pixels().pixel(8, 8), {255, 0, 0, 255}));
}

TEST_F(GlBackendTest, IsometricSceneIsLitTopBrightestSidesApart) {
    // Set SUDS_RENDER_SNAPSHOT_DIR to look at the picture.
    Camera* cam = addCamera({0, 0, 0}, {35, 45, 0});
    // Steps back 30 units along the viewing direction from (2, 0, -1), which puts that point in
    // the middle of the picture. forward() depends on the rotation, so the rotation has to be set
    // first.
    cam->transform().setPosition(glm::vec3(2.0f, 0.0f, -1.0f) - cam->transform().forward() * 30.0f);
    cam->orthographicSize = 7.0f;
    auto lit = material(glm::vec4(1.0f), false);
    Mesh ground;
    MeshBuilder g(ground);
    g.plane({40, 40}, {0.56f, 0.78f, 0.45f, 1});
    // The road is 0.1 thick and centred at 0.05, so its top is at 0.1. The lane marking lies at
    // 0.11, just above it, where the two do not compete for the same depth.
    g.box({3, 0.1f, 30}, {0.42f, 0.44f, 0.5f, 1}, MeshBuilder::at({4.5f, 0.05f, 0}));
    const std::vector<glm::vec3> lane = {{4.5f, 0.11f, -12}, {4.5f, 0.11f, 12}};
    g.strip(lane, 0.15f, {1, 1, 1, 1});
    add(MeshBuilder::share(std::move(ground)), lit)->castShadow = false;

    Mesh scenery;
    MeshBuilder b(scenery);
    // Spans -1 to 1 in x and z and 0 to 2 in y. The probes at the end of the test rely on this
    // size and place.
    b.roundedBox({2, 2, 2}, 0.12f, {0.96f, 0.84f, 0.32f, 1}, MeshBuilder::at({0, 1, 0}));  // probed
    b.box({2.4f, 1.6f, 2}, {0.95f, 0.93f, 0.88f, 1}, MeshBuilder::at({-1, 0.8f, -4}));
    b.roof({2.7f, 1, 2.3f}, {0.85f, 0.32f, 0.28f, 1}, MeshBuilder::at({-1, 2.1f, -4}));
    b.cylinder(0.18f, 1.2f, 6, {0.55f, 0.38f, 0.25f, 1}, MeshBuilder::at({-4, 0.6f, 1}));
    b.cone(0.9f, 2.0f, 7, {0.3f, 0.66f, 0.36f, 1}, MeshBuilder::at({-4, 2.0f, 1}));
    b.sphere(0.7f, 1, {0.36f, 0.7f, 0.4f, 1}, MeshBuilder::at({-2.5f, 0.5f, 2.5f}));
    b.torus(0.6f, 0.2f, 16, 8, {0.95f, 0.55f, 0.8f, 1}, MeshBuilder::at({1.5f, 0.2f, 3.5f}));
    // The outline runs clockwise from the tip and bends inwards where the head meets the shaft, so
    // extrude() is given a concave shape here.
    const std::vector<glm::vec2> arrow = {{0, 0.6f},       {0.6f, 0},   {0.25f, 0}, {0.25f, -0.6f},
                                          {-0.25f, -0.6f}, {-0.25f, 0}, {-0.6f, 0}};
    b.cylinder(0.06f, 1.6f, 6, {0.6f, 0.6f, 0.65f, 1}, MeshBuilder::at({2.2f, 0.8f, -1.5f}));
    b.extrude(arrow, 0.12f, {0.25f, 0.55f, 0.95f, 1}, MeshBuilder::at({2.2f, 1.9f, -1.5f}, {0, 45, 0}));
    add(MeshBuilder::share(std::move(scenery)), lit);

    Mesh car;
    MeshBuilder c(car);
    c.roundedBox({1.6f, 0.6f, 3.2f}, 0.18f, {0.9f, 0.25f, 0.25f, 1}, MeshBuilder::at({0, 0.55f, 0}));
    c.taperedBox({1.4f, 0.55f, 1.7f}, {1.1f, 1.1f}, {0, -0.1f}, {0.75f, 0.88f, 0.95f, 1},
                 MeshBuilder::at({0, 1.1f, -0.2f}));
    // Four wheels, one for each pairing of x and z. The 90 degree turn about z lays the cylinder's
    // axis across the car, and a centre as high as the radius, 0.32, lets the wheels touch the
    // car's base.
    for (float x : {-0.78f, 0.78f})
        for (float z : {-1.0f, 1.0f})
            c.cylinder(0.32f, 0.25f, 12, {0.15f, 0.15f, 0.18f, 1},
                       MeshBuilder::at({x, 0.32f, z}, {0, 0, 90}));
    // Raised by 0.1 to stand on top of the road.
    add(MeshBuilder::share(std::move(car)), lit, {4.5f, 0.1f, -1.5f});

    ParticleEmitter* smoke = scene->createObject("smoke")->addComponent<ParticleEmitter>();
    smoke->transform().setPosition({4.5f, 0.5f, 0.3f});
    smoke->emissionRate = 0.0f;
    smoke->startColor = {0.9f, 0.9f, 0.9f, 0.8f};
    smoke->startSize = 0.3f;
    smoke->endSize = 1.0f;
    smoke->fadeIn = 0.0f;
    smoke->burst(12);
    // Particles move on only when a frame is prepared, so scene time and rendering advance
    // together here, 20 steps of 1/30 second, to let the smoke spread before the picture is taken.
    for (int i = 0; i < 20; ++i) {
        scene->frame(1.0f / 30.0f);
        backend_->renderFrame(*scene, nullptr);
    }
    const Image img = draw();
    if (const char* dir = std::getenv("SUDS_RENDER_SNAPSHOT_DIR"))
        img.savePng(std::string(dir) + "/isometric.png");

    // The yellow box's top, left (-x) and right (-z) faces as the camera sees them.
    const glm::vec3 probes[3] = {{0, 2.01f, 0}, {-1.01f, 1, 0.2f}, {0.2f, 1, -1.01f}};
    float light[3];
    for (int i = 0; i < 3; ++i) {
        // Screen points count from the bottom-left like pixel(), so they can be passed on without
        // a flip.
        const glm::vec3 p = cam->worldToScreenPoint(probes[i]);
        light[i] = brightness(pixel(img, int(p.x), int(p.y)));
    }
    EXPECT_GT(light[0], light[1] + 10.0f);
    EXPECT_GT(light[1], light[2] + 10.0f);
}

TEST_F(GlBackendTest, KeptProgramsAreReadBackAndDrawLikeCompiledOnesAndLowQualityDropsShadows) {
    // The process id keeps test runs in parallel out of each other's folder. Clearing it first
    // makes sure that no leftovers from an earlier process with the same id are read.
    const auto folder =
        std::filesystem::temp_directory_path() / ("suds-programs-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    GlProgram::keepBinariesIn(folder);
    std::string error;
    // The count covers the whole process, so only its growth says something about this test.
    const int readBefore = GlProgram::binariesRead();
    // With the folder empty, the first backend has to compile its programs and can leave their
    // binaries behind for the second one to read.
    auto first = GlBackend::create(&error);
    ASSERT_TRUE(first) << error;
    auto second = GlBackend::create(&error);
    ASSERT_TRUE(second) << error;
    // The setting is global. Clearing it before the folder is removed keeps backends created later
    // from using a folder that is gone.
    GlProgram::keepBinariesIn({});
    std::filesystem::remove_all(folder);
    // Where the driver keeps no binaries the programs are compiled each time, which is fine too.
    GLint formats = 0;
    glGetIntegerv(GL_NUM_PROGRAM_BINARY_FORMATS, &formats);
    if (formats > 0) {
        EXPECT_GT(GlProgram::binariesRead(), readBefore);
    }

    addCamera({0, 20, 0}, {90, 0, 0});
    add(box({100, 0.2f, 100}), material(glm::vec4(0.9f), false));
    add(box({3, 6, 3}), material(kRed, false), {0, 3, 0});
    // No scene time passes between the two renders, so both backends draw the same moment and the
    // pictures can be compared byte for byte, shadows included.
    first->renderFrame(*scene, nullptr);
    Image fromCompiled, fromKept;
    ASSERT_TRUE(first->readScreen(fromCompiled));
    second->renderFrame(*scene, nullptr);
    ASSERT_TRUE(second->readScreen(fromKept));
    EXPECT_EQ(std::memcmp(fromCompiled.data(), fromKept.data(), fromKept.byteSize()), 0);

    // Both off, then on again while running (this window has samples of its own, which stay).
    ASSERT_TRUE(second->world().frame().views.front().shadow.enabled);
    // New options show in the next frame rendered, so each change is followed by renderFrame()
    // before the view is read. {0, 1} takes the shadow view away and {2048, 4} brings it back
    // without a new backend.
    second->setOptions({0, 1});
    second->renderFrame(*scene, nullptr);
    EXPECT_FALSE(second->world().frame().views.front().shadow.enabled);
    second->setOptions({2048, 4});
    second->renderFrame(*scene, nullptr);
    EXPECT_TRUE(second->world().frame().views.front().shadow.enabled);
}
