"""Builds and installs the boilerkit Python module.

    python3 -m pip install --no-build-isolation .

CMake builds the native module, the plug-in and the stand-in host, and its
install rules for the Python package (component python) lay the three shared
libraries out side by side, as they are installed in the package folder: the
native module finds the stand-in (run path $ORIGIN), the package the plug-in.
"""

import os
import re
import shutil
import subprocess
import sys
from pathlib import Path

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

ROOT = Path(__file__).resolve().parent


def project_version():
    text = (ROOT / "CMakeLists.txt").read_text()
    return re.search(r"project\(boilerkit VERSION ([0-9.]+)", text).group(1)


class CMakeExtension(Extension):
    def __init__(self, name):
        super().__init__(name, sources=[])


class CMakeBuild(build_ext):
    def build_extension(self, ext):
        target = Path(self.get_ext_fullpath(ext.name)).resolve()
        build = Path(self.build_temp).resolve() / "cmake"
        configure = [
            "cmake", "-S", str(ROOT), "-B", str(build),
            "-DCMAKE_BUILD_TYPE=Release",
            "-DBOILERKIT_TESTS=OFF", "-DBOILERKIT_BENCH=OFF", "-DBOILERKIT_PYTHON=ON",
            "-DPython_EXECUTABLE=" + sys.executable,
            "-DBOILERKIT_INSTALL_PYTHONDIR=.",
        ]
        if shutil.which("ninja"):
            configure += ["-G", "Ninja"]
        subprocess.check_call(configure)
        jobs = str(self.parallel or os.environ.get("BOILERKIT_JOBS", "4"))
        subprocess.check_call(["cmake", "--build", str(build), "--target", "_boilerkit",
                               "-j", jobs])

        stage = build / "stage"
        shutil.rmtree(stage, ignore_errors=True)
        subprocess.check_call(["cmake", "--install", str(build), "--component", "python",
                               "--prefix", str(stage)])
        installed = stage / "boilerkit"
        native = list(installed.glob("_boilerkit*"))
        if len(native) != 1:
            raise RuntimeError("native module not installed in %s" % installed)
        target.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy2(native[0], target)
        for lib in installed.iterdir():
            if lib.suffix in (".so", ".dll", ".dylib") and lib != native[0]:
                shutil.copy2(lib, target.parent / lib.name)


setup(
    name="boilerkit",
    version=project_version(),
    description="Engineering-thermodynamics functions for steam-boiler design",
    author="The boilerkit authors",
    license="MIT",
    license_files=["LICENSE"],
    classifiers=["License :: OSI Approved :: MIT License"],
    package_dir={"": "python"},
    packages=["boilerkit"],
    ext_modules=[CMakeExtension("boilerkit._boilerkit")],
    cmdclass={"build_ext": CMakeBuild},
    install_requires=["numpy"],
    extras_require={"plot": ["matplotlib"]},
    python_requires=">=3.9",
    zip_safe=False,
)
