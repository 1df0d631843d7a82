"""Engineering-thermodynamics functions for steam-boiler design.

Every function the boilerkit plug-in registers is available here under its
registered name and with its registered argument order, for example
``boilerkit.pSat(t)`` or ``boilerkit.h_tp(t, p)``. The module loads the
plug-in through the stand-in host exactly as the worksheet application does,
and builds one Python function per registered descriptor: what exists here is
what the plug-in registers, nothing else.

Calling convention (every function):

- Scalar arguments are numbers or array-likes; they broadcast together as
  numpy arrays do. A vector argument (a fuel analysis) is a 1-D sequence; an
  array whose last axis is the vector also works, its leading axes broadcast
  with the scalar arguments. A vector result becomes a trailing array axis.
- A call with plain numbers returns a Python float (a 1-D array for a vector
  result). An error status raises `RangeError` with the registered message.
- An array call returns a numpy array; elements whose call returned an error
  status are NaN (``errors="nan"``, the default for arrays), or the call
  raises `RangeError` for the first of them (``errors="raise"``).
- ``threads=`` sets the number of threads for large array calls (default: the
  cores this process may use). The interpreter lock is released meanwhile.

Units at the interface are those of the worksheet functions: temperatures in
deg C (the species functions take kelvin), pressures in MPa, enthalpy in
kJ/kg, entropy and heat capacity in kJ/(kg K), volume in m3/kg, dynamic
viscosity in Pa s, thermal conductivity in W/(m K); gas volumes are per normal
cubic metre ("um3").
"""

import collections
import inspect
import keyword
import math
import os
import textwrap

import numpy as np

from . import _boilerkit as _native
from ._docs import DOCS as _DOCS

__version__ = _native.__version__  # the project's one version number

__all__ = ["RangeError", "Function", "functions"]


class RangeError(ValueError):
    """A registered function returned an error status for its arguments.

    Attributes: ``function`` (registered name), ``arguments`` (the arguments
    of the refused call; for an array call those of the first refused
    element), ``status`` (the error number), ``text`` (the registered message,
    outer blanks removed) and ``index`` (the refused element's index in the
    broadcast result, None for a scalar call).
    """

    def __init__(self, function, arguments, status, text, index=None):
        call = "%s(%s)" % (function, ", ".join(_format_argument(a) for a in arguments))
        message = "%s: %s" % (call, text)
        if index is not None:
            message += " [element %s]" % (index,)
        super().__init__(message)
        self.function = function
        self.arguments = tuple(arguments)
        self.status = status
        self.text = text
        self.index = index


Function = collections.namedtuple(
    "Function", "position name parameters description arguments result")
Function.__doc__ = """One registered function: its position (1-based registration order), name,
parameter text and description as registered, the kinds of its arguments
('scalar' or 'vector', in order) and the kind of its result."""


def _format_number(x):
    # The shortest text that reads back as the same double, without a
    # trailing ".0": h_tp(850, 1), as one would write the call.
    text = repr(float(x))
    return text[:-2] if text.endswith(".0") else text


def _format_argument(a):
    if isinstance(a, (list, tuple)):
        return "[" + ", ".join(_format_number(v) for v in a) + "]"
    return _format_number(a)


def _plugin_path():
    # An explicit choice first, then the plug-in installed beside the native
    # module, then the one of the build tree the module was built in.
    explicit = os.environ.get("BOILERKIT_PLUGIN")
    if explicit:
        return explicit
    beside = os.path.join(os.path.dirname(os.path.abspath(_native.__file__)), _native.PLUGIN_FILE)
    if os.path.exists(beside):
        return beside
    return _native.BUILD_PLUGIN_PATH


_native.load(_plugin_path())
_REGISTRY = tuple(Function(*row) for row in _native.registry())


def functions():
    """The registry as loaded: a list of `Function` records in registration order."""
    return list(_REGISTRY)


def _default_threads():
    try:
        return max(1, len(os.sched_getaffinity(0)))
    except (AttributeError, OSError):
        return max(1, os.cpu_count() or 1)


_THREADS = _default_threads()


def _threads(threads):
    if threads is None:
        return _THREADS
    if isinstance(threads, bool) or not isinstance(threads, (int, np.integer)) or threads < 1:
        raise ValueError("threads must be a positive integer or None, not %r" % (threads,))
    return int(threads)


def _is_number(x):
    return isinstance(x, (int, float, np.integer, np.floating)) and not isinstance(x, bool)


def _is_number_sequence(x):
    return isinstance(x, (list, tuple)) and all(_is_number(v) for v in x)


def _raise(f, status, arguments, index=None):
    raise RangeError(f.name, arguments, status, _native.error_text(status), index)


def _call(f, args, errors, threads):
    if errors not in (None, "nan", "raise"):
        raise ValueError('errors must be "nan" or "raise", not %r' % (errors,))
    kinds = f.arguments

    # A call with plain numbers (and plain sequences for vectors).
    if all(_is_number(a) if k == "scalar" else _is_number_sequence(a)
           for a, k in zip(args, kinds)):
        plain = [float(a) if k == "scalar" else [float(v) for v in a] for a, k in zip(args, kinds)]
        value, status = _native.call_scalar(f.position, plain)
        if status != 0 and errors != "nan":
            _raise(f, status, plain)
        return np.array(value) if f.result == "vector" else value

    arrays = []
    lead_shapes = []
    for a, k in zip(args, kinds):
        x = np.asarray(a, dtype=np.float64)
        if k == "vector":
            if x.ndim == 0:
                raise TypeError("%s: argument %d is a vector (a 1-D sequence), not a number"
                                % (f.name, len(arrays) + 1))
            lead_shapes.append(x.shape[:-1])
        else:
            lead_shapes.append(x.shape)
        arrays.append(x)
    shape = np.broadcast_shapes(*lead_shapes)
    n = math.prod(shape)
    scalar_call = shape == () and all(
        x.ndim == 0 if k == "scalar" else x.ndim == 1 for x, k in zip(arrays, kinds))

    native_args = []
    for x, k in zip(arrays, kinds):
        if k == "vector":
            width = x.shape[-1]
            if math.prod(x.shape[:-1]) == 1:
                native_args.append(np.ascontiguousarray(x.reshape(1, width)))
            else:
                native_args.append(
                    np.ascontiguousarray(np.broadcast_to(x, shape + (width,))).reshape(n, width))
        elif x.size == 1:
            native_args.append(float(x.reshape(-1)[0]))
        else:
            native_args.append(np.ascontiguousarray(np.broadcast_to(x, shape)).reshape(n))

    values, statuses = _native.call_array(f.position, native_args, n, _threads(threads))
    refused = np.flatnonzero(statuses)
    if refused.size and (errors == "raise" or (errors is None and scalar_call)):
        i = int(refused[0])
        element = []
        for a, k in zip(native_args, kinds):
            if k == "vector":
                element.append(a[i if a.shape[0] > 1 else 0].tolist())
            else:
                element.append(a if isinstance(a, float) else float(a[i]))
        _raise(f, int(statuses[i]), element,
               None if scalar_call else tuple(int(j) for j in np.unravel_index(i, shape)))
    if f.result == "vector":
        values = values.reshape(shape + (values.shape[-1],))
    else:
        values = values.reshape(shape)
        if scalar_call:
            return float(values)
    return values


def _parameter_names(f):
    # The registered parameter text ("t,p") names the arguments where it can;
    # otherwise they are arg1, arg2, ...
    names = [p.strip() for p in f.parameters.split(",")]
    usable = (len(names) == len(f.arguments) and len(set(names)) == len(names)
              and all(n.isidentifier() and not keyword.iskeyword(n) for n in names)
              and not {"errors", "threads"} & set(names))
    return names if usable else ["arg%d" % (i + 1) for i in range(len(f.arguments))]


_COMMON_NOTES = """
Scalar arguments broadcast as numpy arrays do; a vector argument is a 1-D
sequence (or an array whose last axis is the vector); a vector result is a
trailing axis. Plain numbers give a float; an error status raises RangeError
(errors="nan" gives NaN instead). Arrays give an array with NaN where an
element was refused (errors="raise" raises). threads= sets the threads of
large array calls (default: all cores)."""


def _docstring(f, names):
    head = "%s(%s)" % (f.name, ", ".join(names))
    # The registered texts as they stand, blanks included: not wrapped.
    registered = ('Registered as function %d, parameters "%s",\ndescription "%s".'
                  % (f.position, f.parameters, f.description))
    doc = _DOCS.get(f.name)
    if doc is None:
        body = f.description.strip()
    else:
        def wrap(text):
            return textwrap.fill(text, 76, subsequent_indent="    ")
        parts = [textwrap.fill(doc["summary"], 76), "", "Parameters", "----------"]
        parts += [wrap(p) for p in doc["parameters"]]
        call, shown = doc["example"]
        parts += ["", "Returns", "-------", wrap(doc["returns"]), "", "Example", "-------",
                  ">>> boilerkit.%s" % call]
        if shown is not None:
            parts.append(shown)
        if doc.get("notes"):
            parts += ["", doc["notes"]]
        body = "\n".join(parts)
    return "%s\n\n%s\n\n%s\n%s" % (head, body, registered, _COMMON_NOTES)


def _make_function(f):
    names = _parameter_names(f)
    count = len(f.arguments)
    parameters = [inspect.Parameter(n, inspect.Parameter.POSITIONAL_OR_KEYWORD) for n in names]
    parameters += [inspect.Parameter("errors", inspect.Parameter.KEYWORD_ONLY, default=None),
                   inspect.Parameter("threads", inspect.Parameter.KEYWORD_ONLY, default=None)]
    signature = inspect.Signature(parameters)

    def function(*args, errors=None, threads=None, **kwargs):
        if kwargs or len(args) != count:
            try:
                bound = signature.bind(*args, **kwargs)
            except TypeError as e:
                raise TypeError("%s: %s" % (f.name, e)) from None
            args = bound.args
        return _call(f, args, errors, threads)

    function.__name__ = f.name
    function.__qualname__ = f.name
    function.__module__ = __name__
    function.__signature__ = signature
    function.__doc__ = _docstring(f, names)
    return function


def _install():
    for f in _REGISTRY:
        if f.name in globals():
            raise ImportError("registered name %s clashes with the module's own" % f.name)
        globals()[f.name] = _make_function(f)
        __all__.append(f.name)


_install()
