#!/usr/bin/env python3
"""Serves the built web page on every address of this machine and prints
where to open it: on this machine, and on a phone on the same network."""

import functools
import http.server
import subprocess
import sys
from pathlib import Path


class PageHandler(http.server.SimpleHTTPRequestHandler):
    # The service worker must be fetched fresh, or an old game stays cached.
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".webmanifest": "application/manifest+json",
        ".js": "text/javascript",
    }

    def end_headers(self):
        if self.path.endswith(("sw.js", ".html", "/")):
            self.send_header("Cache-Control", "no-cache")
        super().end_headers()


def local_addresses():
    """The machine's IPv4 addresses as `hostname -I` lists them."""
    try:
        listed = subprocess.run(["hostname", "-I"], capture_output=True, text=True, timeout=5).stdout.split()
    except (OSError, subprocess.SubprocessError):
        listed = []
    return [address for address in listed if "." in address and not address.startswith("127.")]


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: serve-web.py PAGE_DIR PORT")
    page = Path(sys.argv[1])
    if not (page / "index.html").is_file():
        sys.exit(f"serve-web.py: no page in {page}: run make web first")
    try:
        port = int(sys.argv[2])
    except ValueError:
        sys.exit(f"serve-web.py: the port must be a number, not {sys.argv[2]!r}")
    handler = functools.partial(PageHandler, directory=str(page))
    try:
        server = http.server.ThreadingHTTPServer(("0.0.0.0", port), handler)
    except OSError as error:
        sys.exit(f"serve-web.py: cannot listen on port {port}: {error.strerror}")
    print(f"Gapwing is served from {page} on port {port}.")
    print(f"  on this machine:   http://localhost:{port}/")
    for address in local_addresses():
        print(f"  on a phone nearby: http://{address}:{port}/")
    print("Press Ctrl+C to stop.", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
