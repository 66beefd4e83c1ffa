#!/usr/bin/python3
# An FTP server for the publishing tests (pyftpdlib): one user with a password, its home a folder of
# the test's; with --cert, FTP over TLS only, on the control and the data connections.
import argparse
import ctypes
import errno
import io
import logging
import os
import sys

from pyftpdlib.authorizers import DummyAuthorizer
from pyftpdlib.filesystems import AbstractedFS
from pyftpdlib.handlers import DTPHandler, FTPHandler, TLS_DTPHandler, TLS_FTPHandler
from pyftpdlib.log import config_logging
from pyftpdlib.servers import FTPServer
from OpenSSL import SSL

parser = argparse.ArgumentParser()
parser.add_argument("--port", type=int, required=True)
parser.add_argument("--root", required=True)
parser.add_argument("--user", required=True)
parser.add_argument("--password", required=True)
parser.add_argument("--cert")
parser.add_argument("--key")
parser.add_argument("--read-only", action="store_true", help="the user may list and read, not write")
parser.add_argument("--keep-bytes", type=int, help="keep only the first bytes of each file sent, yet answer 226")
args = parser.parse_args()

config_logging(level=logging.WARNING)
authorizer = DummyAuthorizer()
authorizer.add_user(args.user, args.password, args.root, perm="elr" if args.read_only else "elradfmwMT")


class Dropped:
    # Where the rest of a file goes that the disk has no room for.
    def __init__(self, name):
        self.name = name
        self.closed = False

    def write(self, data):
        return len(data)

    def close(self):
        self.closed = True


class FullDiskAnswer:
    # A server answers a file it could not write for want of room with 452 ("insufficient storage"),
    # as ProFTPD does; pyftpdlib 1.5 answers 426 and loses the reason on the way. The rest of the
    # file is read and dropped, and the answer given when it has come: closed at once, the data
    # connection would be reset under a client still sending, and libcurl 7.88 then leaves the
    # control connection without reading the answer (the publisher says the connection broke off).
    full = False

    def handle_error(self):
        error = sys.exc_info()[1]
        cause = error.args[0] if error is not None and error.args else None
        if isinstance(cause, OSError) and cause.errno == errno.ENOSPC and not self.full:
            self.full = True
            self.file_obj.close()
            self.file_obj = Dropped(self.file_obj.name)
            return
        super().handle_error()

    def close(self):
        if self.full and not self._closed:
            self.transfer_finished = False
            self._resp = ("452 %s; transfer aborted." % os.strerror(errno.ENOSPC), logging.warning)
        super().close()


class ResetAborts:
    # A data connection the client reset ends an upload short: whatever was still on its way to the
    # server is lost with the reset. pyftpdlib 1.5 takes the reset for the end of the file and
    # answers 226 (received); a server answers 426 (aborted), so the client knows.
    def close(self):
        error = sys.exc_info()[1]
        cause = error.args[0] if isinstance(error, (OSError, SSL.SysCallError)) and error.args else None
        if cause == errno.ECONNRESET and self.receive and not self._closed:
            self.transfer_finished = False
            self._resp = ("426 Connection reset by the client; transfer aborted.", logging.warning)
        super().close()


class KeptShort(io.FileIO):
    # A file of which the server keeps the first bytes and loses the rest without a word, as a
    # server does that takes a data connection broken off for the end of the file.
    def write(self, data):
        room = max(0, args.keep_bytes - self.tell())
        super().write(data[:room])
        return len(data)


class UnbufferedFS(AbstractedFS):
    # Files are written straight through, so that a full disk shows on the write that meets it, and
    # not only when the file is closed (pyftpdlib 1.5 then gives no answer at all).
    def open(self, filename, mode):
        if ("w" in mode or "a" in mode) and args.keep_bytes is not None:
            return KeptShort(filename, mode)
        if "w" in mode or "a" in mode:
            return open(filename, mode, buffering=0)
        return super().open(filename, mode)


class PlainDataHandler(ResetAborts, FullDiskAnswer, DTPHandler):
    pass


class DataHandler(ResetAborts, FullDiskAnswer, TLS_DTPHandler):
    # A client may secure the data connection before it sends the command that uses it (libcurl
    # does); pyftpdlib 1.5 would take that early handshake for a connection gone and close it. Until
    # the command comes, only the handshake is read.
    def readable(self):
        if not self.receive and not self._initialized:
            return self._ssl_accepting or self._ssl_want_read
        return super().readable()

    # No TLS 1.3 session tickets on a data connection. pyftpdlib 1.5 keeps OpenSSL's default: a
    # ticket or two after each handshake, sent once the server gets round to the client's last
    # handshake message. A client that uploads does not read the data connection (libcurl tries once,
    # as it closes it), so a ticket that comes after it has sent the file and closed is answered by
    # its system with a reset, and the part of the file it still held to send is dropped: the
    # upload ends short (all beyond what the server's receive window took, some 112 KB here). The
    # data connection resumes the control connection's session, so tickets are of no use there.
    def secure_connection(self, ssl_context):
        super().secure_connection(ssl_context)
        if isinstance(self.socket, SSL.Connection):
            libssl.SSL_set_num_tickets(int(SSL._ffi.cast("uintptr_t", self.socket._ssl)), 0)


# pyOpenSSL 23 does not offer SSL_set_num_tickets; the OpenSSL it runs on does.
libssl = ctypes.CDLL("libssl.so.3")
libssl.SSL_set_num_tickets.argtypes = [ctypes.c_void_p, ctypes.c_size_t]
libssl.SSL_set_num_tickets.restype = ctypes.c_int


handler = FTPHandler
handler.dtp_handler = PlainDataHandler
handler.abstracted_fs = UnbufferedFS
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
