"""Headless Chromium driven through its DevTools protocol, for the web build's test.

Starts the Chromium found on PATH (or in PIZZA_CHROMIUM) with software WebGL, a fresh profile and no
background traffic, and talks to one page: navigate, evaluate JavaScript, read the console, take
screenshots, change the window's size and pixel ratio, and send real mouse input.
"""
import base64
import json
import os
import shutil
import subprocess
import tempfile
import time
import urllib.request

import websocket  # Debian's python3-websocket


class BrowserError(Exception):
    pass


def find_chromium():
    named = os.environ.get("PIZZA_CHROMIUM")
    if named:
        return named
    for name in ("chromium", "chromium-browser", "google-chrome"):
        path = shutil.which(name)
        if path:
            return path
    raise BrowserError("no Chromium on PATH (scripts/setup.sh --web installs Debian's chromium), "
                       "or name one in PIZZA_CHROMIUM")


class Browser:
    def __init__(self, width=1280, height=720):
        self.profile = tempfile.mkdtemp(prefix="pizza-chromium-")
        args = [
            find_chromium(),
            "--headless=new",
            # WebGL through SwiftShader, Chromium's software renderer: there is no GPU here.
            "--use-angle=swiftshader", "--use-gl=angle", "--enable-unsafe-swiftshader",
            "--ignore-gpu-blocklist",
            # Nothing but the page's own server: this machine's network is closed.
            "--disable-background-networking", "--disable-component-update", "--disable-sync",
            "--disable-quic", "--no-first-run", "--no-default-browser-check",
            "--disable-features=Translate,MediaRouter,OptimizationHints",
            f"--window-size={width},{height}",
            f"--user-data-dir={self.profile}",
            "--remote-debugging-port=0",
            "about:blank",
        ]
        # Chromium refuses to start as root with its sandbox; ordinary users keep it.
        if hasattr(os, "geteuid") and os.geteuid() == 0:
            args.insert(1, "--no-sandbox")
        self.process = subprocess.Popen(args, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        self.console = []
        self.next_id = 0
        try:
            self.ws = websocket.create_connection(self._page_socket(), timeout=60, suppress_origin=True)
            self.command("Runtime.enable")
            self.command("Page.enable")
            # Every page's window.open is watched and opens nothing: this machine has no way out, and a
            # test must not try one. The calls are kept in window.pizzaOpened.
            self.command("Page.addScriptToEvaluateOnNewDocument", source="""
                window.pizzaOpened = [];
                window.open = function (url, target, features) {
                    window.pizzaOpened.push([String(url), String(target), String(features)]);
                    return null;
                };""")
            # A touch screen as well as a mouse, so that the page gets touch events.
            self.command("Emulation.setTouchEmulationEnabled", enabled=True, maxTouchPoints=5)
        except Exception:
            self.close()
            raise

    def _page_socket(self):
        port_file = os.path.join(self.profile, "DevToolsActivePort")
        deadline = time.monotonic() + 30
        while time.monotonic() < deadline:
            if self.process.poll() is not None:
                raise BrowserError(f"Chromium stopped at start (exit code {self.process.returncode})")
            if os.path.exists(port_file):
                with open(port_file) as f:
                    lines = f.read().split()
                if lines:
                    port = lines[0]
                    targets = json.load(urllib.request.urlopen(f"http://127.0.0.1:{port}/json/list"))
                    for target in targets:
                        if target.get("type") == "page":
                            return target["webSocketDebuggerUrl"]
            time.sleep(0.1)
        raise BrowserError("Chromium did not open its DevTools port within 30 s")

    def close(self):
        try:
            if getattr(self, "ws", None):
                self.ws.close()
        finally:
            if self.process.poll() is None:
                self.process.terminate()
                try:
                    self.process.wait(10)
                except subprocess.TimeoutExpired:
                    self.process.kill()
                    self.process.wait()
            shutil.rmtree(self.profile, ignore_errors=True)

    def __enter__(self):
        return self

    def __exit__(self, *exc):
        self.close()

    # --- the protocol ---

    def command(self, method, **params):
        self.next_id += 1
        ident = self.next_id
        self.ws.send(json.dumps({"id": ident, "method": method, "params": params}))
        while True:
            message = json.loads(self.ws.recv())
            if message.get("id") == ident:
                if "error" in message:
                    raise BrowserError(f"{method}: {message['error'].get('message')}")
                return message.get("result", {})
            self._event(message)

    def _event(self, message):
        method = message.get("method")
        if method == "Runtime.consoleAPICalled":
            params = message["params"]
            text = " ".join(str(a.get("value", a.get("description", ""))) for a in params.get("args", []))
            self.console.append((params.get("type"), text))
        elif method == "Runtime.exceptionThrown":
            details = message["params"]["exceptionDetails"]
            text = details.get("exception", {}).get("description") or details.get("text")
            self.console.append(("exception", text))

    def evaluate(self, expression, await_promise=False):
        result = self.command("Runtime.evaluate", expression=expression, returnByValue=True,
                              awaitPromise=await_promise)
        if "exceptionDetails" in result:
            details = result["exceptionDetails"]
            raise BrowserError(f"{expression}: {details.get('exception', {}).get('description')}")
        return result["result"].get("value")

    def navigate(self, url):
        self.console.clear()
        self.command("Page.navigate", url=url)

    def reload(self):
        self.console.clear()
        self.command("Page.reload", ignoreCache=True)

    def wait_for(self, expression, timeout, what):
        """Polls the page until the expression is truthy; returns its value."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            try:
                value = self.evaluate(expression)
            except BrowserError:
                value = None  # the page is between two loads
            if value:
                return value
            time.sleep(0.05)
        raise BrowserError(f"not within {timeout} s: {what}")

    def screenshot(self, path):
        data = self.command("Page.captureScreenshot", format="png")["data"]
        with open(path, "wb") as f:
            f.write(base64.b64decode(data))

    def screenshot_image(self):
        from PIL import Image  # Debian's python3-pil
        import io
        data = self.command("Page.captureScreenshot", format="png")["data"]
        return Image.open(io.BytesIO(base64.b64decode(data)))

    def wait_frames(self, count, timeout=30):
        """Waits until the game has drawn `count` more frames."""
        now = self.evaluate("Module.pizza.frames")
        self.wait_for(f"Module.pizza.frames >= {now + count}", timeout, f"{count} more frames")

    def set_window(self, width, height, pixel_ratio):
        self.command("Emulation.setDeviceMetricsOverride", width=width, height=height,
                     deviceScaleFactor=pixel_ratio, mobile=False)

    def click(self, x, y):
        """A real click (it counts as the user's gesture, as a tap does)."""
        self.command("Input.dispatchMouseEvent", type="mouseMoved", x=x, y=y)
        for kind in ("mousePressed", "mouseReleased"):
            self.command("Input.dispatchMouseEvent", type=kind, x=x, y=y, button="left", clickCount=1)
            time.sleep(0.05)

    def touch(self, *steps):
        """Touch input: each step is the list of (x, y) fingers on the screen after it; the first step
        puts fingers down, a step with fewer fingers lifts the missing ones."""
        before = 0
        for fingers in steps:
            points = [{"x": x, "y": y, "id": i} for i, (x, y) in enumerate(fingers)]
            kind = "touchStart" if len(fingers) > before else "touchEnd" if len(fingers) < before else "touchMove"
            self.command("Input.dispatchTouchEvent", type=kind, touchPoints=points)
            before = len(fingers)
            time.sleep(0.05)
