// The window backend: the test picture drawn into the window, a click pushed through SDL's
// event queue reaching the button, focus, resize and clipboard. Runs on SDL's dummy video
// driver, and on a real X server when Xvfb is installed.
#include <gtest/gtest.h>

#include <SDL.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "ShotScene.hpp"
#include "XvfbServer.hpp"
#include "engine/backend/sdl/SceneDrawer.hpp"
#include "engine/backend/sdl/SdlBackend.hpp"
#include "engine/core/Clipboard.hpp"
#include "engine/core/Input.hpp"
#include "engine/core/Object.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Graphic.hpp"
#include "engine/ui/Text.hpp"
#include "engine/ui/Widgets.hpp"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace sdltest {

class WindowTest : public ::testing::Test {
 protected:
  // Presents without GL wait for the display's next refresh (60 Hz where it reports none).
  static void WaitOneRefresh() { std::this_thread::sleep_for(std::chrono::milliseconds(20)); }

  void TearDown() override {
    Text::SetGlyphMeasure(nullptr);
    unsetenv("SDL_VIDEODRIVER_OVERRIDE");
  }

  // Window pixels of a screen point (origin bottom-left, drawable pixels).
  static SDL_Point WindowPoint(SdlBackend& b, Vec2 screen) {
    int ww, wh;
    SDL_GetWindowSize(b.window(), &ww, &wh);
    return {int(screen.x * float(ww) / float(Screen::width())),
            int((float(Screen::height()) - screen.y) * float(wh) / float(Screen::height()))};
  }
  static void PushMouse(SdlBackend& b, Uint32 type, SDL_Point p) {
    SDL_Event e{};
    e.type = type;
    e.button.windowID = SDL_GetWindowID(b.window());
    e.button.which = 0;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = p.x;
    e.button.y = p.y;
    ASSERT_EQ(SDL_PushEvent(&e), 1);
  }

  // The shared checks, whatever video driver runs the window.
  void DrawAndClick(SdlBackend& b) {
    ASSERT_TRUE(b.ok());
    GameObject* root = BuildShotScene();
    ASSERT_NE(root, nullptr);
    auto* button = RectOf(root, "OkButton")->gameObject()->GetComponent<Button>();
    int clicks = 0;
    button->onClick.AddListener([&] { ++clicks; });
    b.Frame(1 / 60.f);

    // The picture in the window: not blank, the title's yellow glyphs where the title is.
    int w = Screen::width(), h = Screen::height();
    b.drawer().DrawFrame(w, h);
    std::vector<uint32_t> px(size_t(w) * size_t(h));
    ASSERT_EQ(SDL_RenderReadPixels(b.renderer(), nullptr, SDL_PIXELFORMAT_RGBA8888, px.data(), w * 4), 0);
    SDL_Rect title = PixelRect(*RectOf(root, "Title"));
    int yellow = 0, other = 0;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        uint32_t p = px[size_t(y) * size_t(w) + size_t(x)];
        int r = int(p >> 24), g = int((p >> 16) & 255), bl = int((p >> 8) & 255);
        bool inTitle = x >= title.x && x < title.x + title.w && y >= title.y && y < title.y + title.h;
        if (inTitle && r > 180 && g > 180 && bl < 90) ++yellow;
        if (p != px[0]) ++other;
      }
    EXPECT_GT(yellow, 100);
    EXPECT_GT(other, w * h / 4);

    // Without GL the same picture reaches the window's own surface when presented.
    if (b.presentsWithoutGl()) {
      const int before = b.presents();
      root->transform()->Find("Title")->gameObject()->SetActive(false);
      WaitOneRefresh();
      b.Frame(1 / 60.f);
      ASSERT_EQ(b.presents(), before + 1);
      root->transform()->Find("Title")->gameObject()->SetActive(true);
      WaitOneRefresh();
      b.Frame(1 / 60.f);
      SDL_Surface* shown = SDL_GetWindowSurface(b.window());
      ASSERT_NE(shown, nullptr);
      ASSERT_EQ(shown->w, w);
      ASSERT_EQ(shown->h, h);
      int differ = 0;
      for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
          Uint8 r, g, bl;
          SDL_GetRGB(static_cast<const Uint32*>(shown->pixels)[size_t(y) * size_t(shown->pitch / 4) + size_t(x)],
                     shown->format, &r, &g, &bl);
          const uint32_t p = px[size_t(y) * size_t(w) + size_t(x)];
          differ += r != Uint8(p >> 24) || g != Uint8(p >> 16) || bl != Uint8(p >> 8);
        }
      EXPECT_EQ(differ, 0) << "the window surface shows the drawn frame";
    }

    // A press and release pushed into SDL's queue: the button hears one click.
    SDL_Point at = WindowPoint(b, CentreOf(*RectOf(root, "OkButton")));
    PushMouse(b, SDL_MOUSEBUTTONDOWN, at);
    b.Frame(1 / 60.f);
    PushMouse(b, SDL_MOUSEBUTTONUP, at);
    b.Frame(1 / 60.f);
    b.Frame(1 / 60.f);
    EXPECT_EQ(clicks, 1);
    // A press beside it does nothing.
    SDL_Point off{at.x, at.y - WindowPoint(b, {0, 0}).y / 3};
    PushMouse(b, SDL_MOUSEBUTTONDOWN, off);
    b.Frame(1 / 60.f);
    PushMouse(b, SDL_MOUSEBUTTONUP, off);
    b.Frame(1 / 60.f);
    EXPECT_EQ(clicks, 1);
  }
};

TEST_F(WindowTest, DrawsAndTakesClicksHeadless) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlBackend b;
  DrawAndClick(b);
}

TEST_F(WindowTest, DrawsAndTakesClicksUnderXvfb) {
  if (!HaveXvfb()) GTEST_SKIP() << "Xvfb is not installed (apt-get install xvfb); the window path ran on the dummy driver only";
  XvfbServer x;
  ASSERT_TRUE(x.ready()) << "Xvfb did not start";
  setenv("SDL_VIDEODRIVER", "x11", 1);
  // SDL's software renderer, then SDL's own choice: GL on Mesa's software rasteriser where GLX
  // is there. Either way the drawer's frame goes to the window's surface, without GL.
  for (const char* driver : {"software", ""}) {
    SCOPED_TRACE(std::string("SDL_RENDER_DRIVER=") + driver);
    if (*driver) setenv("SDL_RENDER_DRIVER", driver, 1);
    else unsetenv("SDL_RENDER_DRIVER");
#if defined(__SANITIZE_ADDRESS__)
    // X, GL and D-Bus client libraries keep allocations for the process's life; the same
    // backend code runs leak-checked on the dummy driver above.
    __lsan::ScopedDisabler systemLibraries;
#endif
    SdlBackend b;
    EXPECT_TRUE(b.presentsWithoutGl());
    DrawAndClick(b);
    SDL_Quit();  // also closes SDL's D-Bus connection
  }
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  unsetenv("SDL_RENDER_DRIVER");
}

TEST_F(WindowTest, PresentsNoFasterThanTheDisplayRefreshes) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlBackend b;
  ASSERT_TRUE(b.ok());
  ASSERT_TRUE(b.presentsWithoutGl());
  GameObject* root = BuildShotScene();
  ASSERT_NE(root, nullptr);
  GameObject* title = root->transform()->Find("Title")->gameObject();
  // A picture that changes on every frame, frames run back to back: at most one present per
  // refresh.
  const auto start = std::chrono::steady_clock::now();
  const int before = b.presents();
  for (int i = 0; i < 40; ++i) {
    title->SetActive(i % 2 == 0);
    b.Frame(1 / 60.f);
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  EXPECT_GE(b.presents() - before, 1);
  EXPECT_LE(b.presents() - before, 1 + int(ms / (1000.0 / 60) * 1.15) + 1);
  // One more change, perhaps too soon after the last present: shown by the first frame after
  // the refresh at the latest, and once.
  const int paced = b.presents();
  root->SetActive(false);
  b.Frame(1 / 60.f);
  // A loaded machine may oversleep or be slow to step: a few refreshes at most.
  for (int i = 0; i < 5 && b.presents() == paced; ++i) {
    WaitOneRefresh();
    b.Frame(1 / 60.f);
  }
  EXPECT_EQ(b.presents(), paced + 1) << "the waiting change is presented after the refresh";
  // Nothing changed since: nothing more is drawn or presented.
  WaitOneRefresh();
  b.Frame(1 / 60.f);
  EXPECT_EQ(b.presents(), paced + 1);
}

TEST_F(WindowTest, WindowIsPortraitAndReportsFocusAndSize) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlBackend b;
  ASSERT_TRUE(b.ok());
  int ww, wh;
  SDL_GetWindowSize(b.window(), &ww, &wh);
  EXPECT_NEAR(float(wh) / float(ww), 1920.f / 1080.f, 0.02f);
  EXPECT_EQ(Screen::width(), ww);
  EXPECT_EQ(Screen::height(), wh);

  SDL_Event e{};
  e.type = SDL_WINDOWEVENT;
  e.window.windowID = SDL_GetWindowID(b.window());
  e.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&e);
  b.PumpEvents();
  EXPECT_FALSE(Application::isFocused());
  e.window.event = SDL_WINDOWEVENT_FOCUS_GAINED;
  SDL_PushEvent(&e);
  b.PumpEvents();
  EXPECT_TRUE(Application::isFocused());

  SDL_SetWindowSize(b.window(), 300, 600);
  b.Frame(1 / 60.f);
  EXPECT_EQ(Screen::width(), 300);
  EXPECT_EQ(Screen::height(), 600);
}

TEST_F(WindowTest, SecondFingerIsIgnoredWithSingleTouch) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlBackend b;
  ASSERT_TRUE(b.ok());
  Input::SetMultiTouchEnabled(false);
  auto finger = [&](Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    SDL_PushEvent(&e);
  };
  finger(SDL_FINGERDOWN, 7, 0.5f, 0.25f);
  finger(SDL_FINGERDOWN, 9, 0.2f, 0.8f);
  b.Frame(1 / 60.f);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_NEAR(Input::GetTouch(0).position.x, 0.5f * float(Screen::width()), 1);
  EXPECT_NEAR(Input::GetTouch(0).position.y, 0.75f * float(Screen::height()), 1);
  finger(SDL_FINGERUP, 7, 0.5f, 0.25f);
  finger(SDL_FINGERUP, 9, 0.2f, 0.8f);
  b.Frame(1 / 60.f);
  b.Frame(1 / 60.f);
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(WindowTest, TypedTextBackspaceAndEnterReachTheFieldBeingEdited) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  SdlBackend b;
  ASSERT_TRUE(b.ok());
  auto* canvas = GameObject::CreateWith<RectTransform>("Canvas");
  canvas->AddComponent<Canvas>();
  auto* go = GameObject::CreateWith<RectTransform>("Field", canvas->transform());
  static_cast<RectTransform*>(go->transform())->SetSizeDelta({400, 80});
  go->AddComponent<Image>();
  auto* field = go->AddComponent<InputField>();
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& s) { ended.push_back(s); });
  auto type = [&](const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    SDL_strlcpy(e.text.text, text, sizeof(e.text.text));
    SDL_PushEvent(&e);
  };
  auto key = [&](SDL_Keycode k) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    SDL_PushEvent(&e);
  };
  b.Frame(1 / 60.f);
  type("ignored");
  b.Frame(1 / 60.f);
  EXPECT_EQ(field->text(), "") << "nothing is typed into a field that is not being edited";
  EXPECT_FALSE(SDL_IsTextInputActive());

  field->ActivateInputField();
  b.Frame(1 / 60.f);
  EXPECT_TRUE(SDL_IsTextInputActive());
  type("12");
  type("档");
  key(SDLK_BACKSPACE);
  type("3");
  b.Frame(1 / 60.f);
  EXPECT_EQ(field->text(), "123");
  key(SDLK_RETURN);
  b.Frame(1 / 60.f);
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, std::vector<std::string>{"123"});
  EXPECT_FALSE(SDL_IsTextInputActive());
  Destroy(canvas);
  b.Frame(1 / 60.f);
}

TEST_F(WindowTest, ClipboardAndUrlChecks) {
  setenv("SDL_VIDEODRIVER", "dummy", 1);
  {
    SdlBackend b;
    Clipboard::SetText("玩家 12345");
    EXPECT_EQ(Clipboard::GetText(), "玩家 12345");
  }
  Clipboard::SetText("kept in memory");
  EXPECT_EQ(Clipboard::GetText(), "kept in memory");

  // Never handed to the opener: option-like or scheme-less text, control characters.
  for (const char* bad : {"", "-x", "--help", "www.example.com", "1http://x", "ht tp://x", "http://a\nb"})
    EXPECT_FALSE(SdlBackend::IsOpenableUrl(bad)) << bad;
  for (const char* good : {"https://example.com/a?b=c&d=$(rm -rf ~)", "mailto:someone@example.com"})
    EXPECT_TRUE(SdlBackend::IsOpenableUrl(good)) << good;
}

}  // namespace sdltest
