#!/usr/bin/python3
# An FTP server for the publishing tests (pyftpdlib): one user with a password, its home a folder of
# the test's; with --cert, FTP over TLS only, on the control and the data connections.
import argparse
import logging
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.handlers import FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.log import config_logging
from pyftpdlib.servers import FTPServer

parser = argparse.ArgumentParser()
parser.add_argument("--port", type=int, required=True)
parser.add_argument("--root", required=True)
parser.add_argument("--user", required=True)
parser.add_argument("--password", required=True)
parser.add_argument("--cert")
parser.add_argument("--key")
args = parser.parse_args()

config_logging(level=logging.WARNING)
authorizer = DummyAuthorizer()
authorizer.add_user(args.user, args.password, args.root, perm="elradfmwMT")


class DataHandler(TLS_DTPHandler):
    # A client may secure the data connection before it sends the command that uses it (libcurl
    # does); pyftpdlib 1.5 would take that early handshake for a connection gone and close it. Until
    # the command comes, only the handshake is read.
    def readable(self):
        if not self.receive and not self._initialized:
            return self._ssl_accepting or self._ssl_want_read
        return super().readable()


handler = FTPHandler
if args.cert:
    handler = TLS_FTPHandler
    handler.dtp_handler = DataHandler
    handler.certfile = args.cert
    handler.keyfile = args.key
    handler.tls_control_required = True
    handler.tls_data_required = True
handler.authorizer = authorizer
handler.banner = "quorvin test server"
server = FTPServer(("127.0.0.1", args.port), handler)
print("ready", flush=True)
sys.stdout.flush()
server.serve_forever()
