#!/usr/bin/env bash
# Runs a command inside a small Debian virtual machine under qemu's software
# emulation, for machines whose kernel cannot run 32-bit x86 programs (and so
# cannot run wine32) at all. The machine is an amd64 Debian 12 with wine32,
# cmake and the mingw binutils; the repository is shared into it at the same
# path, so a build tree made outside runs its ctest inside unchanged.
#
#   scripts/windows-vm.sh prepare DIR          make the machine in DIR (once; the
#                                              Debian packages stay in DIR/debs, so
#                                              making it again downloads nothing)
#   scripts/windows-vm.sh run DIR SCRIPT       boot it, run SCRIPT (a file in the
#                                              repository) with sh, power off;
#                                              exits with SCRIPT's status
set -euo pipefail

root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cmd="${1:?prepare or run}"
dir="$(mkdir -p "${2:?directory}" && cd "$2" && pwd)"

# The Debian archive that this machine's apt is configured with.
debian_archive() {
  local uri
  uri="$(grep -hE '^[[:space:]]*URIs:' /etc/apt/sources.list.d/*.sources 2>/dev/null | awk '{print $2}' |
         grep -v -- '-security' | head -n 1 || true)"
  if [ -z "$uri" ]; then
    uri="$(grep -hE '^[[:space:]]*deb[[:space:]]' /etc/apt/sources.list 2>/dev/null | awk '{print $2}' |
           grep -v -- '-security' | head -n 1 || true)"
  fi
  [ -n "$uri" ] || { echo "no Debian archive in the apt configuration" >&2; exit 1; }
  echo "$uri"
}

prepare() {
  [ -f "$dir/.ready" ] && return 0
  bash "$root/scripts/deps.sh" --vm
  local fs="$dir/rootfs" debs="$dir/debs" start
  rm -rf "$fs" "$dir/rootfs.img"
  mkdir -p "$debs/base" "$debs/apt"
  echo "making the test machine in $dir (debootstrap)"
  start=$(date +%s)
  debootstrap --variant=minbase --arch=amd64 --include=cmake,binutils-mingw-w64-i686,kmod \
    --cache-dir="$debs/base" bookworm "$fs" "$(debian_archive)" >"$dir/debootstrap.log" 2>&1 ||
    { tail -20 "$dir/debootstrap.log"; exit 1; }
  echo "  base system: $(($(date +%s) - start)) s"
  # A small initramfs: only what mounts the root disk.
  mkdir -p "$fs/etc/initramfs-tools/conf.d"
  echo "MODULES=list" >"$fs/etc/initramfs-tools/conf.d/qfx"
  printf '%s\n' virtio_pci virtio_blk crc32c_generic ext4 >>"$fs/etc/initramfs-tools/modules"
  mount -t proc proc "$fs/proc"
  trap 'umount "$fs/proc" 2>/dev/null || true' EXIT
  start=$(date +%s)
  chroot "$fs" dpkg --add-architecture i386
  chroot "$fs" apt-get update -q >/dev/null
  # Packages kept from an earlier making of the machine are not downloaded again.
  find "$debs/apt" -name '*.deb' -exec cp -l {} "$fs/var/cache/apt/archives/" \;
  DEBIAN_FRONTEND=noninteractive chroot "$fs" apt-get install -y -q --no-install-recommends \
    linux-image-amd64 wine wine32:i386 >"$dir/install.log" 2>&1 || { tail -20 "$dir/install.log"; exit 1; }
  find "$fs/var/cache/apt/archives" -name '*.deb' -exec cp -ln {} "$debs/apt/" \;
  chroot "$fs" apt-get clean
  umount "$fs/proc"
  trap - EXIT
  echo "  kernel and wine: $(($(date +%s) - start)) s"
  cat >"$fs/qfx-init" <<'INIT'
#!/bin/sh
# First process of the test machine: mounts what a program needs, the shared
# repository at its own path, runs the requested script, powers off.
PATH=/usr/sbin:/usr/bin:/sbin:/bin
mount -t proc proc /proc
mount -t sysfs sys /sys 2>/dev/null
mount -t devtmpfs dev /dev 2>/dev/null
mkdir -p /dev/pts /dev/shm
mount -t devpts devpts /dev/pts
mount -t tmpfs tmpfs /dev/shm
mount -t tmpfs tmpfs /run
mount -t tmpfs tmpfs /tmp
for x in $(cat /proc/cmdline); do
  case "$x" in
    qfx.work=*) work="${x#qfx.work=}" ;;
    qfx.script=*) script="${x#qfx.script=}" ;;
  esac
done
modprobe 9pnet_virtio
modprobe 9p
mkdir -p "$work"
mount -t 9p -o trans=virtio,version=9p2000.L,msize=524288,cache=loose work "$work"
status=1
if [ -f "$script" ]; then
  cd "$work" && sh "$script"
  status=$?
fi
echo "$status" >"$script.status"
sync
umount "$work"
echo o >/proc/sysrq-trigger
sleep 60
INIT
  chmod +x "$fs/qfx-init"
  cp "$fs"/boot/vmlinuz-* "$dir/vmlinuz"
  cp "$fs"/boot/initrd.img-* "$dir/initrd.img"
  start=$(date +%s)
  mke2fs -q -t ext4 -d "$fs" "$dir/rootfs.img" 6G
  rm -rf "$fs"
  echo "  disk image: $(($(date +%s) - start)) s"
  touch "$dir/.ready"
}

run() {
  local script="${1:?script}"
  script="$(cd "$(dirname "$script")" && pwd)/$(basename "$script")"
  rm -f "$script.status"
  local cpus
  cpus="$(nproc)"
  qemu-system-x86_64 -machine q35 -accel tcg,thread=multi -cpu max,-smap,-smep,-pku -smp "$cpus" -m 6144 \
    -nographic -no-reboot -monitor none -serial stdio \
    -kernel "$dir/vmlinuz" -initrd "$dir/initrd.img" \
    -append "root=/dev/vda rw console=ttyS0 quiet loglevel=1 init=/qfx-init qfx.work=$root qfx.script=$script" \
    -drive "file=$dir/rootfs.img,if=virtio,format=raw" \
    -virtfs "local,path=$root,mount_tag=work,security_model=none,id=work" </dev/null | tr -d '\r' || true
  [ -f "$script.status" ] || { echo "the test machine stopped before the script ended" >&2; return 1; }
  return "$(cat "$script.status")"
}

case "$cmd" in
  prepare) prepare ;;
  run) shift 2; run "$@" ;;
  *) echo "unknown command $cmd" >&2; exit 2 ;;
esac
