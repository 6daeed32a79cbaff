#!/usr/bin/env python3
"""Runs a command while two stand-ins for the online edition's gateway listen on the loopback address.

Each has a self-signed certificate for "localhost", made for this run. The command finds in its environment:

    GATEWAY_PORT, GATEWAY_CERTIFICATE   the port and the certificate (PEM) of the one that it is meant to trust
    IMPOSTOR_PORT                       the port of the other

Both answer as to a host query, and give the request that they received as the product's name.
"""

import http.server
import os
import pathlib
import ssl
import subprocess
import sys
import tempfile
import threading
from xml.sax.saxutils import escape

ANSWER = """<?xml version="1.0" ?>
<QBXML>
<SignonMsgsRs><SignonDesktopRs statusCode="0" statusSeverity="Info"/></SignonMsgsRs>
<QBXMLMsgsRs><HostQueryRs statusCode="0" statusSeverity="Info">
<HostRet><ProductName>{}</ProductName></HostRet>
</HostQueryRs></QBXMLMsgsRs>
</QBXML>"""


class Echo(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        body = self.rfile.read(int(self.headers["Content-Length"])).decode()
        request = f"{self.command} {self.path} {self.headers['Content-Type']}\n{body}"
        answer = ANSWER.format(escape(request, {"\r": "&#13;"})).encode()
        self.send_response(200)
        self.send_header("Content-Type", "text/xml; charset=utf-8")
        self.send_header("Content-Length", str(len(answer)))
        self.end_headers()
        self.wfile.write(answer)

    def log_message(self, *_):
        pass


class Gateway(http.server.ThreadingHTTPServer):
    def __init__(self, name):
        super().__init__(("127.0.0.1", 0), Echo)
        context = ssl.SSLContext(ssl.PROTOCOL_TLS_SERVER)
        with tempfile.TemporaryDirectory() as folder:
            key, certificate = pathlib.Path(folder, "key.pem"), pathlib.Path(folder, "certificate.pem")
            subprocess.run(
                ["openssl", "req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1"]
                + ["-subj", f"/O={name}/CN=localhost", "-addext", "subjectAltName=DNS:localhost"]
                + ["-keyout", key, "-out", certificate],
                check=True,
                capture_output=True,
            )
            context.load_cert_chain(certificate, key)
            self.certificate = certificate.read_text()
        self.socket = context.wrap_socket(self.socket, server_side=True, do_handshake_on_connect=False)
        threading.Thread(target=self.serve_forever, daemon=True).start()

    def handle_error(self, *_):
        """A client that distrusts the certificate hangs up, which is no news."""


def main():
    gateway, impostor = Gateway("Quillmar test gateway"), Gateway("Quillmar test impostor")
    environment = os.environ | {
        "GATEWAY_PORT": str(gateway.server_port),
        "GATEWAY_CERTIFICATE": gateway.certificate,
        "IMPOSTOR_PORT": str(impostor.server_port),
    }
    return subprocess.run(sys.argv[1:], env=environment, check=False).returncode


if __name__ == "__main__":
    sys.exit(main())
