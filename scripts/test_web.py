#!/usr/bin/python3
"""The web build's test, in headless Chromium: plays the automatic player's scripts in the page, checks
what they report and what the page shows, reloads and checks that the settings they changed survived,
that sound starts with the first tap, that touch (several fingers) and mouse work, that an address opens in a new tab only through the grown-up check, that the canvas follows the window, and that downloads go
through the browser's fetch (and that nothing is fetched when no address is configured). Prints what it checked and
what it measured; exits 0 only when every check held.

    test_web.py URL OUT [--desktop PIZZA]

URL is the served site, OUT a folder for the screenshots, PIZZA the desktop program whose offscreen
picture of the menu the browser's must match.
"""
import argparse
import base64
import io
import os
import statistics
import subprocess
import sys
import tempfile
import time

from PIL import Image, ImageChops, ImageStat  # Debian's python3-pil

from web_browser import Browser, BrowserError

WIDTH, HEIGHT = 1280, 720
MENU_STEP = "the menu opens and its pictures fly in"
DATA = "webtest"  # the page's data folder, kept in the browser's storage

failures = []


def check(ok, what, detail=""):
    print(("  ok    " if ok else "  FAIL  ") + what + (f": {detail}" if detail else ""))
    if not ok:
        failures.append(what)
    return ok


def page_file(browser, path):
    """A file of the page's in-memory file system, as bytes; None when it is missing."""
    data = browser.evaluate(f"""(() => {{
        try {{
            const bytes = FS.readFile({path!r});
            let text = '';
            for (let i = 0; i < bytes.length; i += 32768)
                text += String.fromCharCode.apply(null, bytes.subarray(i, i + 32768));
            return btoa(text);
        }} catch (e) {{ return null; }}
    }})()""")
    return None if data is None else base64.b64decode(data)


def lines(browser):
    return browser.evaluate("Module.pizza.lines") or []


def wait_for_end(browser, timeout):
    browser.wait_for("Module.pizza && Module.pizza.exitCode !== null", timeout, "the run to end")
    return browser.evaluate("Module.pizza.exitCode")


def frame_stats(browser):
    ms = browser.evaluate("Module.pizza.frameMs.slice(-600)") or []
    if len(ms) < 10:
        return None
    ms = sorted(ms)
    return statistics.median(ms), ms[int(len(ms) * 0.95)], len(ms)


def picture_difference(a, b):
    """Mean difference of two pictures per channel (0-255), and the share of pixels off by more than 48."""
    a, b = a.convert("RGB"), b.convert("RGB")
    if a.size != b.size:
        return None, None
    diff = ImageChops.difference(a, b)
    mean = sum(ImageStat.Stat(diff).mean) / 3
    grey = diff.convert("L").point(lambda v: 255 if v > 48 else 0)
    far = ImageStat.Stat(grey).mean[0] / 255
    return mean, far


def varied(picture):
    """True when a picture shows a scene, not a blank or single-coloured surface."""
    small = picture.convert("RGB").resize((160, 90))
    colours = small.getcolors(160 * 90) or []
    top = max(count for count, _ in colours) if colours else 160 * 90
    return len(colours) > 200 and top < 0.6 * 160 * 90


def play_menu(browser, url, out):
    print("autoplay menu in the page")
    browser.navigate(f"{url}?autoplay=menu&data={DATA}&shots=1")
    browser.wait_for(f"Module.pizza && Module.pizza.lines.some(l => l.line.endsWith({MENU_STEP!r}))", 120,
                     "the menu to open")
    browser.screenshot(os.path.join(out, "menu.png"))
    code = wait_for_end(browser, 180)
    title = browser.evaluate("document.title")
    printed = lines(browser)
    check(code == 0, "the automatic player's menu script passes in the page", f"exit code {code}")
    check(title == "autoplay menu: passed", "the page title reports the result", repr(title))
    check(any(l["line"] == "autoplay menu: every step happened" for l in printed),
          "the console reports every step")
    for l in printed:
        if l["error"] and "Game" not in l["line"]:
            print("        console: " + l["line"])
    # The player passes the grown-up check on rate-us, but records addresses rather than opening them.
    opened = browser.evaluate("window.pizzaOpened")
    check(opened == [], "the automatic player opens no page", repr(opened))
    saved = browser.evaluate("Module.pizzaDataSaved()", await_promise=True)
    check(saved, "the data folder reached the browser's storage")

    shown = Image.open(os.path.join(out, "menu.png"))
    check(shown.size == (WIDTH, HEIGHT) and varied(shown), "the page shows the menu",
          f"{shown.size[0]}x{shown.size[1]} screenshot in {out}/menu.png")
    nothing_else_fetched(browser, url)
    first = browser.evaluate("Module.pizza.firstFrameAt")
    menu = next(l for l in printed if l["line"].endswith(MENU_STEP))
    return {"first_frame_ms": first, "menu_ms": menu["at"], "menu_frames": menu["frame"],
            "page_shot": page_file(browser, "/shots/2-menu.png")}


def nothing_else_fetched(browser, url):
    """With no address configured the game fetches nothing but its own page, program and assets."""
    fetched = browser.evaluate("performance.getEntriesByType('resource').map(e => e.name)") or []
    own = {url + name for name in ("pizza.js", "pizza.wasm", "pizza.data")}
    others = [name for name in fetched if name not in own]
    check(not others, "the game fetches nothing but its own files", ", ".join(others) or "")


def platform_checks(browser, url):
    print("downloads through the browser's fetch, addresses in a new tab")
    browser.navigate(url + "platform-check.html")
    browser.wait_for("typeof Module !== 'undefined' && Module.exitCode !== undefined", 60,
                     "the platform checks to end")
    for kind, text in browser.console:
        if text.startswith("platform check: "):
            print("        " + text[len("platform check: "):])
    code = browser.evaluate("Module.exitCode")
    check(code == 0, "the fetch backend gets, refuses, limits and cancels as the desktop's does",
          f"{code} case(s) failed")
    opened = browser.evaluate("window.pizzaOpened")
    check(opened_once_in_a_new_tab(opened, url + "opened-page"),
          "an address opens once, in a new tab that cannot reach back into the game's page", repr(opened))


def known_scripts(desktop):
    """The automatic player's scripts, as the desktop program lists them."""
    if not desktop:
        return ["menu"]
    run = subprocess.run([desktop, "--autoplay", "?"], capture_output=True, text=True, timeout=60)
    listed = run.stderr.rsplit("(known:", 1)
    return listed[1].strip(" )\n").split() if len(listed) == 2 else ["menu"]


def play_script(browser, url, name):
    """Another script of the automatic player, played through in the page."""
    print(f"autoplay {name} in the page")
    browser.navigate(f"{url}?autoplay={name}&data={DATA}-{name}")
    code = wait_for_end(browser, 600)
    title = browser.evaluate("document.title")
    for l in lines(browser):
        if l["error"]:
            print("        console: " + l["line"])
    check(code == 0 and title == f"autoplay {name}: passed",
          f"the automatic player's {name} script passes in the page", f"exit code {code}, title {title!r}")


def compare_with_desktop(desktop, shot, out):
    if not desktop:
        return
    print("the browser's picture of the menu beside the desktop's")
    if not check(shot is not None, "the automatic player saved its picture of the menu in the page"):
        return
    with tempfile.TemporaryDirectory() as folder:
        run = subprocess.run([desktop, "--offscreen", "--autoplay", "menu", "--shots", folder,
                              "--size", f"{WIDTH}x{HEIGHT}"],
                             capture_output=True, text=True, timeout=300)
        if not check(run.returncode == 0, "the desktop's menu script passes offscreen",
                     "" if run.returncode == 0 else run.stderr.strip()[-300:]):
            return
        desktop_picture = Image.open(os.path.join(folder, "2-menu.png"))
        desktop_picture.load()
    web_picture = Image.open(io.BytesIO(shot))
    web_picture.save(os.path.join(out, "menu-web-autoplay.png"))
    desktop_picture.save(os.path.join(out, "menu-desktop-autoplay.png"))
    mean, far = picture_difference(web_picture, desktop_picture)
    check(mean is not None and mean < 4 and far < 0.02,
          "the browser draws the menu as the desktop does",
          "sizes differ" if mean is None else f"mean difference {mean:.2f}/255, {100 * far:.2f}% of pixels far off")


def reload_keeps_settings(browser, url, out):
    print("reload: the settings the script changed are still there")
    browser.navigate(f"{url}?data={DATA}")
    browser.wait_for("Module.pizza && Module.pizza.storage !== 'loading' && Module.pizza.firstFrameAt", 60,
                     "the first frame after the reload")
    check(browser.evaluate("Module.pizza.storage") == "ready", "the browser's storage was read")
    raw = page_file(browser, f"/libsdl/pizza-{DATA}/settings.json")
    text = raw.decode() if raw else ""
    check('"bgmOn":false' in text and '"lang":"de"' in text,
          "the settings file keeps the music off and German", text or "no settings file")
    # The intro, then the menu's pictures fly in: look at it once they have landed, as a player would.
    browser.wait_for("Module.pizza.frames > 600", 60, "ten seconds of the intro and the menu")
    browser.screenshot(os.path.join(out, "menu-after-reload.png"))
    check(varied(Image.open(os.path.join(out, "menu-after-reload.png"))), "the menu shows after the reload",
          f"{out}/menu-after-reload.png")


def sound_starts_with_a_tap(browser):
    print("sound")
    state = "Module.SDL2 && Module.SDL2.audioContext ? Module.SDL2.audioContext.state : 'none'"
    before = browser.evaluate(state)
    # A tap on the backdrop, away from every button.
    browser.click(WIDTH // 2, 12)
    after = browser.wait_for(f"({state}) === 'running' && 'running'", 10, "the audio to start") \
        if before != "none" else "none"
    check(before == "suspended" and after == "running",
          "the browser's audio waits for the first tap, then starts", f"{before} -> {after}")


def centre(picture):
    return picture.convert("RGB").crop((400, 180, 880, 540))


def touch_and_mouse(browser, out):
    print("touch and mouse")
    before = browser.screenshot_image()
    # A second finger taps the settings button while the first one rests on the backdrop.
    rest, gear = (640, 12), (1205, 72)
    browser.touch([rest], [rest, gear], [rest], [])
    browser.wait_frames(90)
    opened = browser.screenshot_image()
    opened.save(os.path.join(out, "settings-by-touch.png"))
    changed, _ = picture_difference(centre(before), centre(opened))
    check(changed > 20, "a second finger's tap opens the settings while the first finger rests",
          f"the middle changed by {changed:.1f}/255, screenshot {out}/settings-by-touch.png")
    browser.wait_frames(60)  # the panel has finished opening
    browser.click(1005, 105)  # its close button
    browser.wait_frames(120)
    closed = browser.screenshot_image()
    back, _ = picture_difference(centre(before), centre(closed))
    check(back < changed / 4, "a mouse click on its close button closes them",
          f"the middle is {back:.1f}/255 from the menu before")


def opened_once_in_a_new_tab(opened, address):
    return (len(opened) == 1 and opened[0][0] == address and opened[0][1] == "_blank"
            and "noopener" in opened[0][2])


def a_tap_alone_opens_nothing(browser, out):
    print("addresses")
    before = browser.screenshot_image()
    browser.click(75, 72)  # rate-us, the star in the top left corner
    browser.wait_frames(90)
    gate = browser.screenshot_image()
    gate.save(os.path.join(out, "grown-up-check.png"))
    changed, _ = picture_difference(centre(before), centre(gate))
    opened = browser.evaluate("window.pizzaOpened")
    check(not opened and changed > 20, "a tap on rate-us shows the grown-up check and opens nothing",
          f"opened {opened!r}, screenshot {out}/grown-up-check.png")


def canvas_follows_the_window(browser, out):
    print("the canvas follows the window and its pixel ratio")
    for width, height, ratio in ((1024, 768, 1), (900, 600, 2)):
        browser.set_window(width, height, ratio)
        expected = [round(width * ratio), round(height * ratio)]
        try:
            got = browser.wait_for(
                f"(c => c.width === {expected[0]} && c.height === {expected[1]} && [c.width, c.height])"
                "(document.getElementById('canvas'))", 10, "the canvas to follow")
        except BrowserError:
            got = browser.evaluate("[canvas.width, canvas.height]")
        frames = browser.evaluate("Module.pizza.frameMs.length")
        browser.wait_for(f"Module.pizza.frameMs.length > {frames + 30}", 30, "frames after the resize")
        name = f"menu-{width}x{height}@{ratio}x.png"
        browser.screenshot(os.path.join(out, name))
        check(got == expected, f"at {width}x{height}, pixel ratio {ratio}: the canvas has {expected[0]}x{expected[1]} pixels",
              f"{got[0]}x{got[1]}, screenshot {out}/{name}")
    browser.set_window(WIDTH, HEIGHT, 1)


def measure_frames(browser):
    browser.wait_for("Module.pizza.frameMs.length > 900", 60, "fifteen seconds of the idle menu")
    stats = frame_stats(browser)
    intervals = browser.evaluate("""new Promise(done => {
        const times = [];
        function tick(t) { times.push(t); if (times.length < 121) requestAnimationFrame(tick); else done(times); }
        requestAnimationFrame(tick);
    })""", await_promise=True)
    gaps = sorted(b - a for a, b in zip(intervals, intervals[1:]))
    return stats, statistics.median(gaps)


def measure_game_scene(browser, url):
    browser.navigate(f"{url}?scene=Game&data={DATA}-measure")
    browser.wait_for("Module.pizza && Module.pizza.frames > 600", 120, "ten seconds of the game scene")
    return frame_stats(browser)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("url")
    parser.add_argument("out")
    parser.add_argument("--desktop", help="the desktop program, for the picture comparison")
    args = parser.parse_args()
    url = args.url if args.url.endswith("/") else args.url + "/"
    os.makedirs(args.out, exist_ok=True)
    try:
        with Browser(WIDTH, HEIGHT) as browser:
            browser.set_window(WIDTH, HEIGHT, 1)
            start = time.monotonic()
            played = play_menu(browser, url, args.out)
            play_seconds = time.monotonic() - start
            compare_with_desktop(args.desktop, played["page_shot"], args.out)
            scripts = known_scripts(args.desktop)
            for name in scripts:
                if name != "menu":
                    play_script(browser, url, name)
            if "game" not in scripts:
                print("autoplay game: not played, the automatic player has no game script yet")
            reload_keeps_settings(browser, url, args.out)
            sound_starts_with_a_tap(browser)
            touch_and_mouse(browser, args.out)
            a_tap_alone_opens_nothing(browser, args.out)
            canvas_follows_the_window(browser, args.out)
            (median, p95, count), raf = measure_frames(browser)
            game_frames = measure_game_scene(browser, url) if "game" in scripts else None
            platform_checks(browser, url)
    except (BrowserError, OSError, subprocess.SubprocessError) as e:
        check(False, "the browser test ran to its end", str(e))
        print(f"test-web: {len(failures)} check(s) failed")
        return 1
    print("measured in headless Chromium (software WebGL), 1280x720:")
    print(f"  page load to the first drawn frame: {played['first_frame_ms']:.0f} ms")
    print(f"  page load to the menu landed (autoplay, intro included): {played['menu_ms']:.0f} ms, "
          f"{played['menu_frames']} frames ({played['menu_frames'] / 60:.2f} s of game time)")
    print(f"  the whole menu script in the page: {play_seconds:.1f} s")
    print(f"  the frame function at the idle menu: median {median:.2f} ms, 95th percentile {p95:.2f} ms "
          f"({count} frames); the browser's frame interval: median {raf:.1f} ms")
    if game_frames:
        print(f"  the frame function in the game scene: median {game_frames[0]:.2f} ms, "
              f"95th percentile {game_frames[1]:.2f} ms ({game_frames[2]} frames)")
    if failures:
        print(f"test-web: {len(failures)} check(s) failed: " + "; ".join(failures))
        return 1
    print("test-web: every check held")
    return 0


if __name__ == "__main__":
    sys.exit(main())
