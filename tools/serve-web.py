#!/usr/bin/env python3
"""Serves the built web page on every address of this machine and prints
where to open it: on this machine, and on a phone on the same network.

    serve-web.py PAGE_DIR PORT [--https CERT_DIR]

With --https the page is served over TLS with a certificate made here by
openssl: a small certificate authority of this machine's own (made once,
kept in CERT_DIR) signs a certificate for localhost and the machine's
addresses (made again when they change). A phone that trusts the
authority's certificate, CERT_DIR/gapwing-local-ca.crt, gets what a phone's
browser gives only to secure pages: the microphone, the offline copy and
"Add to Home screen"."""

import functools
import http.server
import ipaddress
import os
import ssl
import subprocess
import sys
import tempfile
from pathlib import Path

AUTHORITY_DAYS = 3650
SERVER_DAYS = 365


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


def run_openssl(arguments):
    """openssl with an argument list (no shell); its complaint on failure."""
    try:
        done = subprocess.run(["openssl", *arguments], capture_output=True, text=True, timeout=60)
    except FileNotFoundError:
        sys.exit("serve-web.py: openssl is missing: run tools/install-deps.sh")
    except subprocess.SubprocessError as error:
        sys.exit(f"serve-web.py: openssl failed: {error}")
    if done.returncode != 0:
        sys.exit(f"serve-web.py: openssl failed: {done.stderr.strip().splitlines()[-1] if done.stderr.strip() else done.returncode}")


def private_file(path):
    """An empty file only its owner may read, for a key to be written into."""
    path.unlink(missing_ok=True)
    os.close(os.open(path, os.O_WRONLY | os.O_CREAT | os.O_EXCL, 0o600))


def subject_names(addresses):
    names = ["DNS:localhost", "IP:127.0.0.1"]
    for address in addresses:
        ipaddress.ip_address(address)  # only addresses the machine listed
        names.append(f"IP:{address}")
    return ",".join(names)


def make_certificate(folder, addresses):
    """CERT_DIR's authority (made once) and a server certificate for these
    addresses (made again when they change); returns (certificate, key)."""
    folder.mkdir(parents=True, exist_ok=True)
    os.chmod(folder, 0o700)
    authority_key = folder / "gapwing-local-ca.key"
    authority = folder / "gapwing-local-ca.crt"
    if not (authority_key.is_file() and authority.is_file()):
        private_file(authority_key)
        run_openssl(["req", "-x509", "-newkey", "rsa:2048", "-nodes", "-sha256", "-days", str(AUTHORITY_DAYS),
                     "-subj", "/CN=Gapwing local test authority", "-keyout", str(authority_key),
                     "-out", str(authority), "-addext", "basicConstraints=critical,CA:TRUE",
                     "-addext", "keyUsage=critical,keyCertSign,cRLSign"])
    names = subject_names(addresses)
    key = folder / "server.key"
    certificate = folder / "server.crt"
    names_file = folder / "server.names"
    if key.is_file() and certificate.is_file() and names_file.is_file() and names_file.read_text() == names:
        return certificate, key
    private_file(key)
    with tempfile.TemporaryDirectory() as scratch:
        request = Path(scratch) / "server.csr"
        extensions = Path(scratch) / "server.ext"
        extensions.write_text(f"basicConstraints=CA:FALSE\nkeyUsage=digitalSignature,keyEncipherment\n"
                              f"extendedKeyUsage=serverAuth\nsubjectAltName={names}\n")
        run_openssl(["req", "-newkey", "rsa:2048", "-nodes", "-sha256", "-subj", "/CN=Gapwing on this machine",
                     "-keyout", str(key), "-out", str(request)])
        run_openssl(["x509", "-req", "-in", str(request), "-CA", str(authority), "-CAkey", str(authority_key),
                     "-CAcreateserial", "-CAserial", str(folder / "gapwing-local-ca.srl"), "-days", str(SERVER_DAYS),
                     "-sha256", "-extfile", str(extensions), "-out", str(certificate)])
    names_file.write_text(names)
    return certificate, key


def main():
    arguments = sys.argv[1:]
    certificates = None
    if len(arguments) == 4 and arguments[2] == "--https":
        certificates = Path(arguments[3])
        arguments = arguments[:2]
    if len(arguments) != 2:
        sys.exit("usage: serve-web.py PAGE_DIR PORT [--https CERT_DIR]")
    page = Path(arguments[0])
    if not (page / "index.html").is_file():
        sys.exit(f"serve-web.py: no page in {page}: run make web first")
    try:
        port = int(arguments[1])
    except ValueError:
        sys.exit(f"serve-web.py: the port must be a number, not {arguments[1]!r}")
    handler = functools.partial(PageHandler, directory=str(page))
    try:
        server = http.server.ThreadingHTTPServer(("0.0.0.0", port), handler)
    except OSError as error:
        sys.exit(f"serve-web.py: cannot listen on port {port}: {error.strerror}")
    addresses = local_addresses()
    scheme = "http"
    if certificates is not None:
        certificate, key = make_certificate(certificates, addresses)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        context.load_cert_chain(certificate, key)
        server.socket = context.wrap_socket(server.socket, server_side=True)
        scheme = "https"
    print(f"Gapwing is served from {page} on port {port}.")
    print(f"  on this machine:   {scheme}://localhost:{port}/")
    for address in addresses:
        print(f"  on a phone nearby: {scheme}://{address}:{port}/")
    if certificates is not None:
        print(f"A phone trusts the page once it trusts {certificates / 'gapwing-local-ca.crt'} (see README.md).")
    print("Press Ctrl+C to stop.", flush=True)
    try:
        server.serve_forever()
    except KeyboardInterrupt:
        pass


if __name__ == "__main__":
    main()
