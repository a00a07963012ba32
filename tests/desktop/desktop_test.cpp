#include <cstdlib>
#include <filesystem>
#include <thread>
#include <tuple>

#include <SDL.h>
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "desktop/desktop_network.h"
#include "desktop/painter.h"
#include "desktop/window.h"
#include "engine/platform.h"
#include "engine/stage.h"

namespace sablecrest {
namespace {

using engine::Colour;
using engine::Rect;

// Colours are 0xAARRGGBB; the shifts by 16 and 8 below take out red and green.
constexpr Colour black = 0xFF000000, red = 0xFFFF0000, green = 0xFF00FF00, blue = 0xFF0000FF;

TEST(CanvasTest, FillsWithSmoothEdgesAndKeepsInsideItself) {
    Canvas canvas(8, 8);
    canvas.clear(black);
    // The right edge at 3.5 covers half of column 3, which therefore becomes 0x7F red, while the
    // huge bounds are cut to the canvas.
    canvas.fill_box({-1e9, 2, 3.5, 1e9}, 0, red);
    // Alpha 0x80 over black leaves 0x80 of green, and the result is opaque.
    canvas.fill_box({6, 0, 8, 1}, 0, 0x8000FF00);
    // Coordinates that are not finite must paint nothing, like the box below that lies wholly
    // outside.
    canvas.fill_ellipse({NAN, NAN}, {1, 0}, {0, INFINITY}, blue);
    canvas.fill_box({20, 20, 30, 30}, 4, blue);
    EXPECT_EQ(canvas.pixel(0, 7), red);
    EXPECT_EQ(canvas.pixel(3, 4), 0xFF7F0000);
    EXPECT_EQ(canvas.pixel(4, 4), black);
    EXPECT_EQ(canvas.pixel(0, 1), black);
    EXPECT_EQ(canvas.pixel(7, 0), 0xFF008000);
}

// A body is an orb of the colour that its path names, and a missing image is green.
struct PlainStandIns : engine::StandIns {
    engine::BodyLook body(std::string_view path) const override {
        return {engine::BodyLook::Shape::orb, path == "red" ? red : blue};
    }
    void image(const engine::ImageDraw& missing, engine::DrawList& into) const override {
        into.add(engine::FillDraw{missing.target, green});
    }
};

class PainterTest : public testing::Test {
protected:
    void paint() { Painter(font, stand_ins).paint(list, canvas); }

    engine::Platform platform;
    Font font;
    PlainStandIns stand_ins;
    engine::DrawList list;
    Canvas canvas{200, 100};
};

TEST_F(PainterTest, DrawsAnImageThatExistsAndAStandInForOneThatDoesNot) {
    // The process id keeps test runs at the same time from sharing the file.
    const std::string file = testing::TempDir() + "sablecrest-" + std::to_string(getpid()) + ".png";
    Canvas image(8, 4);
    // Red on the left and blue on the right tell which half of the picture a pixel came from.
    image.clear(red);
    image.fill_box({4, 0, 8, 4}, 0, blue);
    image.save_png(file);
    EXPECT_EQ(image.pixel(0, 1), red) << "saving leaves the picture as it was";
    EXPECT_EQ(image.pixel(7, 0), blue);

    // Five strips of ten pixels, one below the other, each sampled near its left end. The second
    // target runs from x 20 to 0 and so mirrors the picture, bringing blue to the left. The third
    // takes the blue half and its tint halves the blue; grey turns pure red into 0x4C, its share
    // of brightness (0.299 * 255).
    list.add(engine::ImageDraw{.path = file, .target = {0, 0, 20, 10}});
    list.add(engine::ImageDraw{.path = file, .target = {20, 10, 0, 20}});
    list.add(engine::ImageDraw{.path = file, .source = {4, 0, 8, 4}, .target = {0, 20, 20, 30}, .tint = 0xFFFFFF80});
    list.add(engine::ImageDraw{.path = file, .target = {0, 30, 20, 40}, .grey = true});
    list.add(engine::ImageDraw{.path = "res/icon/none.png", .target = {0, 40, 20, 50}});
    paint();
    // The file can go only after paint(), which is what reads it.
    std::filesystem::remove(file);
    int y = 5;
    for (const Colour expected : {red, blue, 0xFF000080, 0xFF4C4C4C, green}) {
        EXPECT_EQ(canvas.pixel(1, y), expected) << y;
        y += 10;
    }
}

TEST_F(PainterTest, ANearBodyCoversAFarOne) {
    // The near body is added first, so painting in list order would put the far one on top; the
    // depth has to decide.
    for (const auto& [path, depth] : {std::pair{"red", 10.0}, {"blue", 20.0}}) {
        list.add(engine::BodyDraw{path, {50, 80}, {50, 30}, {50, 90}, 15, depth});
    }
    paint();
    EXPECT_GT(canvas.pixel(50, 50) >> 16 & 0xFF, canvas.pixel(50, 50) & 0xFF);
}

TEST_F(PainterTest, ARadialBlurSmearsOutwardsWithinItsRadiusAndFades) {
    const auto painted = [&](std::optional<double> share) {
        list.clear();
        list.add(engine::BodyDraw{"red", {150, 80}, {150, 30}, {150, 90}, 8, 10});
        // Without a share no blur is added, which gives the sharp picture that the others are
        // compared with.
        if (share) list.add(engine::BlurDraw{.centre = {100, 55}, .radius = 80, .strength = 4, .share = *share});
        Canvas picture(200, 100);
        Painter(font, stand_ins).paint(list, picture);
        return picture;
    };
    const Canvas sharp = painted({}), fresh = painted(1), fading = painted(0.2);
    const auto redness = [](const Canvas& picture, int x) { return picture.pixel(x, 55) >> 16 & 0xFF; };
    // The search starts in the middle of the body and walks out to its rims, so the checks don't
    // depend on its exact drawn width.
    int near = 150, far = 150;
    while (redness(sharp, near - 1) > 0x40) --near;
    while (redness(sharp, far + 1) > 0x40) ++far;

    EXPECT_GT(redness(fresh, far + 6), redness(sharp, far + 6) + 0x20) << "smeared outwards";
    EXPECT_EQ(redness(fading, far + 6), redness(sharp, far + 6)) << "less as it fades";
    EXPECT_GT(redness(fading, far + 1), redness(sharp, far + 1));
    // The centre is at x 100 and the radius 80: near - 3 lies on the inner side, 100 is the centre
    // itself, and 185 is 5 pixels past the reach.
    for (const int x : {near - 3, 100, 185}) {
        EXPECT_EQ(fresh.pixel(x, 55), sharp.pixel(x, 55))
            << x << ": nearer the centre than the body, or beyond the radius";
    }
}

TEST_F(PainterTest, ChineseTextFillsTheBoxThatWasMeasuredForIt) {
    const double width = font.measure("一键扫荡", {.size = 20});
    // Four characters, each as wide as the size of 20.
    EXPECT_NEAR(width, 80, 1);
    list.add(engine::TextDraw{"一键扫荡", Rect::sized(60, 40, width, 24), 20, green});
    paint();
    // These starting values make a blank canvas fail both checks, as no pixel would move them.
    int left = canvas.width(), right = 0;
    for (int y = 0; y < canvas.height(); ++y) {
        for (int x = 0; x < canvas.width(); ++x) {
            // Faint pixels on the smoothed rims are skipped, so the extent is that of clearly lit
            // ink.
            if ((canvas.pixel(x, y) >> 8 & 0xFF) < 0xA0) continue;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    EXPECT_NEAR(left, 60, 3);
    EXPECT_NEAR(right, 140, 3);
}

TEST(WindowTest, FeedsTheEngineTheMouseAndTheShiftKeyAndShowsItsCanvas) {
    engine::Platform platform;
    engine::Renderer renderer;
    const engine::Stage stage(renderer);
    engine::Vec2 pressed{};
    platform.input.on_scene_press = [&](double x, double y) { pressed = {x, y}; };

    // SDL reads this when its video part starts, so it has to be set before the window is made; no
    // display is needed then.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Window window("test", 640, 400);
    // Gives the result of poll(), which is true while the window should stay open and false once a
    // quit event came.
    const auto after = [&](SDL_Event event) { return SDL_PushEvent(&event) && window.poll(platform.input); };
    EXPECT_TRUE(after({.key = {.type = SDL_KEYDOWN, .keysym = {.mod = KMOD_RSHIFT}}}));
    EXPECT_TRUE(after({.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 30, .y = 40}}));
    EXPECT_TRUE(platform.input.shift);
    EXPECT_EQ(pressed, engine::Vec2(30, 40));
    EXPECT_GT(window.present(), 0);

    // What it shows is its canvas, also once it has been made larger.
    SDL_Window* const shown = SDL_GetWindowFromID(1);
    // The first round keeps the size and the second enlarges the window. The canvas takes the new
    // size in poll(), so it is fetched again each time and not kept across the resize.
    for (const auto& [width, height, colour] : {std::tuple{640, 400, red}, {700, 450, blue}}) {
        SDL_SetWindowSize(shown, width, height);
        EXPECT_TRUE(window.poll(platform.input));
        EXPECT_EQ(window.canvas().width(), width);
        window.canvas().clear(colour);
        window.present();
        const SDL_Surface* const surface = SDL_GetWindowSurface(shown);
        // Rows are `pitch` bytes apart, which may be more than the width needs. The last pixel of
        // the last row shows that the picture reaches the far corner.
        const auto* const last_row = static_cast<const std::uint8_t*>(surface->pixels) + (height - 1) * surface->pitch;
        EXPECT_EQ(engine::opaque(reinterpret_cast<const Colour*>(last_row)[width - 1]), colour) << width;
    }
    EXPECT_FALSE(after({.type = SDL_QUIT}));
}

// Answers one request on loopback with the given bytes.
class OneShotServer {
public:
    explicit OneShotServer(std::string response) : socket_(socket(AF_INET, SOCK_STREAM, 0)) {
        // The port stays zero, so the system picks a free one, and getsockname() reads it back for
        // the URL.
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        auto* const generic = reinterpret_cast<sockaddr*>(&address);
        EXPECT_TRUE(bind(socket_, generic, size) == 0 && listen(socket_, 1) == 0);
        getsockname(socket_, generic, &size);
        url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/a.png";
        // The socket is already listening here, so a client may connect before the thread reaches
        // accept(). The response is captured by value because the parameter ends with the
        // constructor.
        thread_ = std::thread([this, response] {
            const int peer = accept(socket_, nullptr, nullptr);
            char request[4096];
            // A client may hang up in the middle of a large body; MSG_NOSIGNAL turns that into a
            // failed send where SIGPIPE would end the test process.
            if (recv(peer, request, sizeof request, 0) > 0) send(peer, response.data(), response.size(), MSG_NOSIGNAL);
            close(peer);
        });
    }
    ~OneShotServer() {
        // Wakes an accept() that no client has come to, as join() would otherwise wait for ever.
        // The socket is closed last, when the thread no longer uses it.
        shutdown(socket_, SHUT_RDWR);
        thread_.join();
        close(socket_);
    }

    std::string url;

private:
    int socket_;
    std::thread thread_;
};

TEST(DesktopNetworkTest, GivesAWholeBodyOrNothingAndOnlyWhenPolled) {
    using namespace std::string_literals;
    // Only a complete 200 response gives a body, its zero byte included. The others must give
    // nothing: an error status, 3 of 9 promised bytes, a redirect to a local file, and a body one
    // byte over the limit that announces no length.
    const std::pair<std::string, std::optional<std::string>> cases[] = {
        {"HTTP/1.1 200 OK\r\nContent-Length: 3\r\n\r\na\0b"s, "a\0b"s},
        {"HTTP/1.1 404 Not Found\r\nContent-Length: 4\r\n\r\ngone", {}},
        {"HTTP/1.1 200 OK\r\nContent-Length: 9\r\n\r\ncut", {}},
        {"HTTP/1.1 302 Found\r\nLocation: file:///etc/hostname\r\nContent-Length: 0\r\n\r\n", {}},
        {"HTTP/1.1 200 OK\r\n\r\n" + std::string(DesktopNetwork::largest_body + 1, 'x'), {}},
    };
    // Keeps a proxy set in the environment from taking the requests to loopback.
    setenv("no_proxy", "127.0.0.1", 1);
    DesktopNetwork network;
    for (const auto& [response, expected] : cases) {
        const OneShotServer server(response);
        int calls = 0;
        network.download(server.url, [&, &expected = expected](std::optional<std::string> body) {
            ++calls;
            // Compared inside EXPECT_TRUE and cut to 20 characters, so that a failure doesn't
            // print the oversized body.
            EXPECT_TRUE(body == expected) << body.value_or("nothing").substr(0, 20);
        });
        // download() must return without calling back, even if the answer is already there; the
        // loop below then polls until the call comes.
        EXPECT_EQ(calls, 0);
        while (calls == 0) network.poll();
    }
    // Nothing polls after this, so the request is still pending when `network` is destroyed, and
    // its callback must be dropped uncalled.
    network.download("http://127.0.0.1:1/", [](auto) { ADD_FAILURE() << "called after the network's end"; });
}

}  // namespace
}  // namespace sablecrest
