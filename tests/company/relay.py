"""Serves a company as a relay does: a record comes in by HTTP POST, and the answer's text goes back."""
import contextlib
import http.server
import re
import threading
import traceback

CONTAINER = r"<container>\r\n<!\[CDATA\[(.*?)\]\]>\r\n</container>"
# User, password, application name, company file and request: all five in containers, or none.
WRAPPED_RECORD = re.compile(5 * (r"\|" + CONTAINER), re.DOTALL)
PLAIN_RECORD = re.compile(4 * r"\|([^|]*)" + r"\|(.*)", re.DOTALL)


def request_of(record):
    if wrapped := WRAPPED_RECORD.fullmatch(record):
        return wrapped[5].replace("]]]]><![CDATA[>", "]]>")
    return PLAIN_RECORD.fullmatch(record)[5]


class Handler(http.server.BaseHTTPRequestHandler):
    def do_POST(self):
        record = self.rfile.read(int(self.headers["Content-Length"])).decode()
        try:
            answer = self.server.company.answer(request_of(record)).encode()
        except Exception:  # A relay reports in plain text what it cannot pass on.
            answer = f"ERROR: {traceback.format_exc()}".encode()
        self.send_response(200)
        self.send_header("Content-Length", str(len(answer)))
        self.end_headers()
        self.wfile.write(answer)

    def log_message(self, *_):
        pass


@contextlib.contextmanager
def serving(company):
    """Serves the company on a free port of the loopback address, and gives the connection string for it."""
    with http.server.HTTPServer(("127.0.0.1", 0), Handler) as server:
        server.company = company
        threading.Thread(target=server.serve_forever, kwargs={"poll_interval": 0.05}, daemon=True).start()
        try:
            yield f"HOST=127.0.0.1 PORT={server.server_port} QBXMLVERSION=13.0"
        finally:
            server.shutdown()
